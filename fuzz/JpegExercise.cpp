#include "fuzz/JpegExercise.h"

#include "fuzz/ExerciseSupport.h"
#include "platform/TBitmap.h"
#include "platform/TJPEGImage.h"

#include <cstdlib>
#include <vector>

using namespace fuzzing;

namespace {

// Decoding either fails with EJpegError or gives a bitmap of the size the header announced.
void Decode(TJPEGImage& Jpeg) {
    const int Width = Jpeg.Width();
    const int Height = Jpeg.Height();
    TBitmap Bitmap;
    if (Try([&] { Jpeg.AssignTo(&Bitmap); }) &&
        (Bitmap.Width() != Width || Bitmap.Height() != Height))
        std::abort();
    DrawSmall(Jpeg);
}

} // namespace

void ExerciseJPEG(const std::uint8_t* Bytes, std::size_t Size) {
    const std::vector<std::uint8_t> Input(Bytes, Bytes + Size);
    TJPEGImage Jpeg;
    {
        TMemoryStream Stream = StreamOf(Bytes, Size);
        if (!Try([&] { Jpeg.LoadFromStream(Stream); }))
            std::abort(); // loading only keeps the bytes
    }
    Decode(Jpeg);
    TMemoryStream Saved;
    Jpeg.SaveToStream(Saved);
    if (BytesOf(Saved) != Input)
        std::abort();

    // The stored form reads back into an equal picture and is written back byte for byte.
    TMemoryStream Stored;
    Jpeg.WriteData(Stored);
    Stored.SetPosition(0);
    TJPEGImage Copy;
    if (!Try([&] { Copy.ReadData(Stored); }) || !Copy.Equals(&Jpeg))
        std::abort();
    TMemoryStream Again;
    Copy.WriteData(Again);
    if (BytesOf(Again) != BytesOf(Stored))
        std::abort();
    TJPEGImage Shared;
    Shared.Assign(&Jpeg);
    if (!Shared.Equals(&Jpeg) || Shared.Width() != Jpeg.Width() || Shared.Height() != Jpeg.Height())
        std::abort();

    // The input itself as a stored picture: a length and that many bytes.
    TJPEGImage Raw;
    TMemoryStream Stream = StreamOf(Bytes, Size);
    if (Try([&] { Raw.ReadData(Stream); }))
        Decode(Raw);
}
