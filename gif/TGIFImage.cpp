#include "gif/TGIFImage.h"

#include "gif/EGifException.h"
#include "gif/TGIFData.h"
#include "gif/TGIFDecodeState.h"
#include "platform/PlatformErrors.h"
#include "platform/PlatformText.h"
#include "platform/StoredData.h"
#include "platform/TBitmap.h"
#include "platform/TCanvas.h"
#include "platform/TTimer.h"

#include <algorithm>
#include <cstring>

TGIFImage::TGIFImage()
    : FTimer(std::make_unique<TTimer>()), State(std::make_unique<TGIFDecodeState>()) {
    ReplaceDataHolder();
    SetFrameInterval(0);
    FTimer->OnTimer = [this](TTimer* Sender) { TimerTick(Sender); };
}

TGIFImage::~TGIFImage() {
    ClearFrames();
    if (PaletteHandle != 0)
        DeleteObject(PaletteHandle);
    Data->Release();
}

void TGIFImage::LoadFromStream(TStream& Stream) {
    LoadGIFData(Stream.Size() - Stream.Position(), Stream);
}

// The stored form: a length, then that many GIF bytes (platform/StoredData.h).
void TGIFImage::ReadData(TStream& Stream) {
    LoadGIFData(ReadStoredLength(Stream), Stream);
}

void TGIFImage::WriteData(TStream& Stream) {
    const std::int64_t Size = Data->Stream ? Data->Stream->Size() : 0;
    WriteStoredLength(Stream, Size);
    if (Size > 0)
        Stream.WriteBuffer(Data->Stream->Memory(), Size);
}

// A second load replaces what an earlier one decoded, so the new picture is what is drawn.
// A short stream keeps what it delivered and raises a read error.
void TGIFImage::LoadGIFData(std::int64_t Size, TStream& Stream) {
    DropDecodedFrames();
    ReplaceDataHolder();
    Data->Stream = std::make_unique<TMemoryStream>();
    TMemoryStream& Bytes = *Data->Stream;
    if (!ReadStoredBytes(Stream, Size, Bytes))
        throw EReadError(PlatformText(TPlatformText::ReadError));

    if (Size > 0) {
        TGIFDecodeState& S = *State;
        S.Signature.fill(0);
        std::memcpy(S.Signature.data(), Bytes.Memory(),
                    static_cast<std::size_t>(std::min<std::int64_t>(Size, 6)));
        if (std::memcmp(S.Signature.data(), "GIF", 3) != 0)
            RaiseGIFError(2); // "Not a GIF file"
        if (Size >= 13) {
            const std::uint8_t* Screen = Bytes.Memory() + 6;
            Data->Width = Screen[0] | Screen[1] << 8;
            Data->Height = Screen[2] | Screen[3] << 8;
        }
    }
    SetPaletteModified(true);
    Changed();
}

TBitmap* TGIFImage::CurrentBitmap() {
    if (!Frames.empty())
        return Frames[static_cast<std::size_t>(
                          std::clamp<std::int32_t>(CurrentFrame, 1, FrameCount()) - 1)]
            .get();
    if (MainBitmap)
        return MainBitmap.get();
    MainBitmap = std::make_unique<TBitmap>();
    DecodeGIF();
    return MainBitmap.get();
}

void TGIFImage::Draw(TCanvas& Canvas, const TRect& Rect) {
    Canvas.StretchDraw(Rect, CurrentBitmap());
}

void TGIFImage::SetFrameInterval(int Value) {
    FrameInterval = Value;
    FTimer->SetInterval(static_cast<unsigned>(std::max(Value, 0)));
    FTimer->SetEnabled(Value != 0);
}

void TGIFImage::TimerTick(TTimer*) {
    FTimer->SetEnabled(false);
    if (Frames.empty())
        return;
    ++CurrentFrame;
    if (CurrentFrame > FrameCount())
        CurrentFrame = 1;
    Changed();
    SetFrameInterval(CurrentFrame <= static_cast<int>(Delays.size())
                         ? Delays[static_cast<std::size_t>(CurrentFrame - 1)].Milliseconds
                         : 100);
}

int TGIFImage::GetWidth() {
    return MainBitmap ? MainBitmap->Width() : Data->Width;
}
int TGIFImage::GetHeight() {
    return MainBitmap ? MainBitmap->Height() : Data->Height;
}

bool TGIFImage::GetEmpty() {
    if (Data->Stream)
        return false;
    return MainBitmap ? MainBitmap->Empty() : true;
}

HPALETTE TGIFImage::GetPalette() {
    return MainBitmap ? MainBitmap->GetPalette() : 0;
}

void TGIFImage::SetPalette(HPALETTE Value) {
    if (Value == PaletteHandle)
        return;
    const bool PaletteChanged = MainBitmap && Value != MainBitmap->GetPalette();
    if (PaletteChanged)
        DiscardMainBitmap();
    PaletteHandle = Value;
    if (PaletteChanged) {
        SetPaletteModified(true);
        Changed();
    }
}

// Assign drops this picture's frames and main bitmap first, so the copy is what is drawn.
void TGIFImage::Assign(TGraphic* Source) {
    if (Source == this)
        return;
    if (auto* GIF = dynamic_cast<TGIFImage*>(Source)) {
        DropDecodedFrames();
        GIF->Data->Reference();
        Data->Release();
        Data = GIF->Data;
        if (GIF->MainBitmap) {
            RecreateMainBitmap();
            MainBitmap->Assign(GIF->MainBitmap.get());
        }
        return;
    }
    if (auto* Bitmap = dynamic_cast<TBitmap*>(Source)) {
        DropDecodedFrames();
        ReplaceDataHolder();
        RecreateMainBitmap();
        MainBitmap->Assign(Bitmap);
        return;
    }
    TGraphic::Assign(Source);
}

void TGIFImage::AssignTo(TGraphic* Dest) {
    if (auto* Bitmap = dynamic_cast<TBitmap*>(Dest)) {
        Bitmap->Assign(CurrentBitmap());
        return;
    }
    TGraphic::AssignTo(Dest);
}

bool TGIFImage::Equals(TGraphic* Graphic) {
    auto* GIF = dynamic_cast<TGIFImage*>(Graphic);
    return GIF != nullptr && GIF->Data == Data;
}

// A picture without a main bitmap gets an empty one to load into.
void TGIFImage::LoadFromClipboardFormat(TClipboardFormat Format, THandle Handle, HPALETTE Palette) {
    if (!MainBitmap)
        MainBitmap = std::make_unique<TBitmap>();
    MainBitmap->LoadFromClipboardFormat(Format, Handle, Palette);
}

void TGIFImage::SaveToClipboardFormat(TClipboardFormat& Format, THandle& Handle,
                                      HPALETTE& Palette) {
    CurrentBitmap()->SaveToClipboardFormat(Format, Handle, Palette);
}

const TMemoryStream& TGIFImage::BitmapImage() const {
    return State->BitmapStream;
}

void TGIFImage::Changed() {
    TGraphic::Changed();
}

void TGIFImage::ReplaceDataHolder() {
    if (Data != nullptr)
        Data->Release();
    Data = new TGIFData;
    Data->Reference();
}

void TGIFImage::RecreateMainBitmap() {
    MainBitmap = std::make_unique<TBitmap>();
}

void TGIFImage::DiscardMainBitmap() {
    MainBitmap.reset();
}

void TGIFImage::DropDecodedFrames() {
    SetFrameInterval(0);
    ClearFrames();
    CurrentFrame = 0;
    DiscardMainBitmap();
}
