#include "fuzz/BmpExercise.h"

#include "fuzz/ExerciseSupport.h"
#include "platform/TBitmap.h"
#include "platform/qt/BmpReader.h"

#include <QImage>

#include <cstdlib>
#include <optional>
#include <span>

using namespace fuzzing;

void ExerciseBMP(const std::uint8_t* Bytes, std::size_t Size) {
    const std::optional<QImage> Plain = ReadPlainBmp(std::span<const std::uint8_t>(Bytes, Size));
    if (Plain) {
        if (Plain->isNull() ||
            (Plain->format() != QImage::Format_RGB32 && Plain->format() != QImage::Format_Indexed8))
            std::abort();
        // The direct reader stands in for Qt's on the files it takes, so both must agree.
        const QImage Qt = QImage::fromData(Bytes, static_cast<int>(Size), "BMP");
        if (Qt.isNull() || Qt.size() != Plain->size() || Qt.format() != Plain->format() ||
            Qt != *Plain)
            std::abort();
    }

    TBitmap Bitmap;
    {
        TMemoryStream Stream = StreamOf(Bytes, Size);
        if (!Try([&] { Bitmap.LoadFromStream(Stream); }))
            return;
    }
    DrawSmall(Bitmap);
    TMemoryStream Saved;
    if (!Try([&] { Bitmap.SaveToStream(Saved); }))
        return;
    Saved.SetPosition(0);
    TBitmap Reloaded;
    if (!Try([&] { Reloaded.LoadFromStream(Saved); }) || Reloaded.Width() != Bitmap.Width() ||
        Reloaded.Height() != Bitmap.Height())
        std::abort();
}
