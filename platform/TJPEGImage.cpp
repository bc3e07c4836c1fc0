#include "platform/TJPEGImage.h"

#include "platform/ByteOrder.h"
#include "platform/JpegReader.h"
#include "platform/PlatformErrors.h"
#include "platform/PlatformText.h"
#include "platform/StoredData.h"
#include "platform/TBitmap.h"
#include "platform/TCanvas.h"
#include "platform/TPicture.h"
#include "platform/TStream.h"

#include <algorithm>
#include <optional>

namespace {

struct TFrameSize {
    int Width;
    int Height;
};

// Walks the marker segments up to the first scan and reads the frame header, so that a
// picture reports its size without being decoded. Every segment before the scan is
//   +0 0xFF (fill 0xFF bytes may repeat), +1 marker, +2 big-endian length (itself included)
// and a frame header (SOF0..SOF15 without DHT 0xC4, JPG 0xC8 and DAC 0xCC) continues
//   +4 sample precision, +5 height, +7 width, +9 number of components.
std::optional<TFrameSize> ReadFrameSize(const std::vector<std::uint8_t>& Jpeg) {
    const std::size_t Size = Jpeg.size();
    if (Size < 4 || Jpeg[0] != 0xFF || Jpeg[1] != 0xD8)
        return std::nullopt;
    std::size_t At = 2;
    while (At + 1 < Size) {
        if (Jpeg[At] != 0xFF)
            return std::nullopt;
        const std::uint8_t Marker = Jpeg[At + 1];
        if (Marker == 0xFF) {
            ++At; // fill byte
            continue;
        }
        if (Marker == 0xD9 || Marker == 0xDA)
            return std::nullopt; // end of image or first scan without a frame header
        if (Marker == 0x01 || (Marker >= 0xD0 && Marker <= 0xD7)) {
            At += 2; // markers without a length
            continue;
        }
        if (At + 4 > Size)
            return std::nullopt;
        const std::size_t Length = ReadBE16(&Jpeg[At + 2]);
        const bool Frame =
            Marker >= 0xC0 && Marker <= 0xCF && Marker != 0xC4 && Marker != 0xC8 && Marker != 0xCC;
        if (Frame) {
            if (Length < 8 || At + 9 > Size)
                return std::nullopt;
            const int Height = ReadBE16(&Jpeg[At + 5]);
            const int Width = ReadBE16(&Jpeg[At + 7]);
            return TFrameSize{Width, Height};
        }
        // A length below 2 cannot be right; libjpeg skips just the two length bytes then,
        // and so does this walk, so that both find the same frame header.
        At += 2 + std::max<std::size_t>(Length, 2);
    }
    return std::nullopt;
}

} // namespace

TJPEGImage::TJPEGImage() : FBitmap(std::make_unique<TBitmap>()) {}

TJPEGImage::~TJPEGImage() = default;

void TJPEGImage::Assign(TGraphic* Source) {
    if (Source == this)
        return;
    if (auto* Jpeg = dynamic_cast<TJPEGImage*>(Source)) {
        FData = Jpeg->FData;
        FWidth = Jpeg->FWidth;
        FHeight = Jpeg->FHeight;
        FBitmap->Assign(Jpeg->FBitmap.get());
        FDecodeTried = Jpeg->FDecodeTried;
        return;
    }
    TGraphic::Assign(Source);
}

void TJPEGImage::AssignTo(TGraphic* Dest) {
    if (auto* Bitmap = dynamic_cast<TBitmap*>(Dest)) {
        DIBNeeded();
        Bitmap->Assign(FBitmap.get());
        return;
    }
    TGraphic::AssignTo(Dest);
}

void TJPEGImage::Draw(TCanvas& Canvas, const TRect& Rect) {
    DIBNeeded();
    Canvas.StretchDraw(Rect, FBitmap.get());
}

bool TJPEGImage::Equals(TGraphic* Graphic) {
    auto* Jpeg = dynamic_cast<TJPEGImage*>(Graphic);
    if (Jpeg == nullptr)
        return false;
    if (Jpeg->FData == FData)
        return true;
    return Jpeg->FData && FData && *Jpeg->FData == *FData;
}

bool TJPEGImage::GetEmpty() {
    return !FData && FBitmap->Empty();
}

int TJPEGImage::GetHeight() {
    return FBitmap->Empty() ? FHeight : FBitmap->Height();
}

int TJPEGImage::GetWidth() {
    return FBitmap->Empty() ? FWidth : FBitmap->Width();
}

// The stored form: a length, then that many JPEG bytes (platform/StoredData.h).
void TJPEGImage::ReadData(TStream& Stream) {
    LoadBytes(ReadStoredLength(Stream), Stream);
}

void TJPEGImage::WriteData(TStream& Stream) {
    const auto Size = FData ? static_cast<std::int64_t>(FData->size()) : 0;
    WriteStoredLength(Stream, Size);
    if (Size > 0)
        Stream.WriteBuffer(FData->data(), Size);
}

void TJPEGImage::LoadFromStream(TStream& Stream) {
    LoadBytes(Stream.Size() - Stream.Position(), Stream);
}

void TJPEGImage::SaveToStream(TStream& Stream) {
    if (FData && !FData->empty())
        Stream.WriteBuffer(FData->data(), static_cast<std::int64_t>(FData->size()));
}

// A stream shorter than Size raises a read error and leaves the picture as it was.
void TJPEGImage::LoadBytes(std::int64_t Size, TStream& Stream) {
    auto Bytes = std::make_shared<TBytes>();
    if (!ReadStoredBytes(Stream, Size, *Bytes))
        throw EReadError(PlatformText(TPlatformText::ReadError));
    const std::optional<TFrameSize> Frame = ReadFrameSize(*Bytes);
    FData = std::move(Bytes);
    FWidth = Frame ? Frame->Width : 0;
    FHeight = Frame ? Frame->Height : 0;
    FBitmap = std::make_unique<TBitmap>();
    FDecodeTried = false;
    Changed();
}

void TJPEGImage::DIBNeeded() {
    if (FDecodeTried)
        return;
    FDecodeTried = true;
    const std::span<const std::uint8_t> Bytes =
        FData ? std::span<const std::uint8_t>(*FData) : std::span<const std::uint8_t>();
    FBitmap->SetPixels(ReadJpeg(Bytes));
}

void RegisterJPEGImage() {
    for (const char* Extension : {"jpeg", "jpg"})
        TPicture::RegisterFileFormat(Extension, "JPEG Image File", TGraphicClass::Of<TJPEGImage>());
}

void UnregisterJPEGImage() {
    TPicture::UnregisterGraphicClass(TGraphicClass::Of<TJPEGImage>());
}
