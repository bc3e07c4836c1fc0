/*
 * Feeds one input to the generic picture container in three ways: read whole as a stored picture,
 * read as a picture of a class picked by the first byte with the remaining bytes as data, and read
 * as a glyph from those remaining bytes. GIF and JPEG are registered once before any read. Each
 * successful read is drawn, and its stored form is written, read back and written again; a failed
 * reread or differing bytes aborts.
 */
#include "fuzz/StoredPictureExercise.h"

#include "fuzz/ExerciseSupport.h"
#include "gif/DFGif.h"
#include "platform/TBitmap.h"
#include "platform/TJPEGImage.h"
#include "platform/TPicture.h"
#include "ui/StoredPictures.h"

#include <array>
#include <cstdlib>
#include <span>
#include <string_view>

using namespace fuzzing;

namespace {

// A static local is initialised once per process, so repeated inputs never register the formats
// twice.
void RegisterOnce() {
    static const bool Registered = [] {
        RegisterGIFImage();
        RegisterJPEGImage();
        return true;
    }();
    (void)Registered;
}

// Draws what the picture holds, writes its stored form and reads that back.
void Check(TPicture& Picture) {
    if (Picture.Graphic() == nullptr)
        return;
    (void)Picture.Width();
    (void)Picture.Height();
    DrawSmall(*Picture.Graphic());
    TMemoryStream Stored;
    // A write that raises the program's own error ends the check quietly; only a stored form that
    // was written must read back.
    if (!Try([&] { Picture.WriteData(Stored); }))
        return;
    Stored.SetPosition(0);
    TPicture Copy;
    if (!Try([&] { Copy.ReadData(Stored); }) || Copy.Graphic() == nullptr)
        std::abort();
    TMemoryStream Again;
    Copy.WriteData(Again);
    if (BytesOf(Again) != BytesOf(Stored))
        std::abort();
}

// The first input byte modulo 4 selects a class name; a first byte of 6 gives "TBitmap".
constexpr std::array<std::string_view, 4> ClassNames = {"TJPEGImage", "TGIFImage", "TBitmap",
                                                        "TUnknownImage"};

} // namespace

void ExerciseStoredPicture(const std::uint8_t* Bytes, std::size_t Size) {
    RegisterOnce();
    {
        TPicture Picture;
        TMemoryStream Stream = StreamOf(Bytes, Size);
        if (Try([&] { Picture.ReadData(Stream); }))
            Check(Picture);
    }
    // An empty input stops here, because Bytes + 1 and Size - 1 would point past the data.
    if (Size == 0)
        return;
    const std::span<const std::uint8_t> Data(Bytes + 1, Size - 1);
    {
        TPicture Picture;
        if (Try([&] {
                ReadStoredPicture(Picture, ClassNames[Bytes[0] % ClassNames.size()], Data);
            }))
            Check(Picture);
    }
    TBitmap Glyph;
    if (Try([&] { ReadGlyph(Glyph, Data); }))
        DrawSmall(Glyph);
}
