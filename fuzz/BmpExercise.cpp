#include "fuzz/BmpExercise.h"

#include "fuzz/ExerciseSupport.h"
#include "platform/BmpReader.h"
#include "platform/TBitmap.h"
#include "platform/qt/BitmapImage.h"

#include <QImage>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>

using namespace fuzzing;

namespace {
constexpr std::int64_t MaxRoundTripPixels = 1 << 20;

// The same size, format, colour table and pixels. QImage's own comparison looks every index
// of an 8-bit image up in its colour table, past the table's end for an index beyond it
// (which a file may hold), so 8-bit images are compared by their indices here.
bool SameImage(const QImage& A, const QImage& B) {
    if (A.size() != B.size() || A.format() != B.format())
        return false;
    if (A.format() != QImage::Format_Indexed8)
        return A == B;
    if (A.colorTable() != B.colorTable())
        return false;
    for (int Y = 0; Y < A.height(); ++Y)
        if (std::memcmp(A.constScanLine(Y), B.constScanLine(Y),
                        static_cast<std::size_t>(A.width())) != 0)
            return false;
    return true;
}

} // namespace

void ExerciseBMP(const std::uint8_t* Bytes, std::size_t Size) {
    if (std::shared_ptr<TPixels> Read = ReadPlainBmp(std::span<const std::uint8_t>(Bytes, Size))) {
        const QImage Plain = ImageOf(std::move(Read));
        if (Plain.isNull() ||
            (Plain.format() != QImage::Format_RGB32 && Plain.format() != QImage::Format_Indexed8))
            std::abort();
        // The direct reader stands in for Qt's on the files it takes, so both must agree.
        const QImage Qt = QImage::fromData(Bytes, static_cast<int>(Size), "BMP");
        if (Qt.isNull() || !SameImage(Qt, Plain))
            std::abort();
    }

    // Pixels that take over a memory stream's bytes (the rows left where they lie) must be
    // those the copying reader makes of the same file. The file goes 0 to 3 bytes into the
    // stream, so that its rows start on a 4-byte boundary in one of the four; a stream that
    // keeps its bytes keeps them unchanged.
    for (std::int64_t Lead = 0; Lead < 4; ++Lead) {
        TMemoryStream Stream = StreamOf(Bytes, Size, Lead);
        std::shared_ptr<TPixels> Adopted = AdoptPlainBmp(Stream);
        if (!Adopted) {
            if (Stream.Position() != Lead ||
                Stream.Size() != Lead + static_cast<std::int64_t>(Size) ||
                (Size > 0 && std::memcmp(Stream.Memory() + Lead, Bytes, Size) != 0))
                std::abort();
            continue;
        }
        const std::shared_ptr<TPixels> Copied =
            ReadPlainBmp(std::span<const std::uint8_t>(Bytes, Size));
        if (!Copied || !SameImage(ImageOf(std::move(Adopted)), ImageOf(Copied)))
            std::abort();
    }

    TBitmap Bitmap;
    {
        TMemoryStream Stream = StreamOf(Bytes, Size);
        if (!Try([&] { Bitmap.LoadFromStream(Stream); }))
            return;
    }
    DrawSmall(Bitmap);
    // Qt's reader takes truncated files and makes the whole image from a few bytes; saving
    // and reloading such an image shows nothing new and costs seconds, so only smaller
    // images make the round trip.
    if (static_cast<std::int64_t>(Bitmap.Width()) * Bitmap.Height() > MaxRoundTripPixels)
        return;
    TMemoryStream Saved;
    if (!Try([&] { Bitmap.SaveToStream(Saved); }))
        return;
    Saved.SetPosition(0);
    TBitmap Reloaded;
    if (!Try([&] { Reloaded.LoadFromStream(Saved); }) || Reloaded.Width() != Bitmap.Width() ||
        Reloaded.Height() != Bitmap.Height())
        std::abort();
}
