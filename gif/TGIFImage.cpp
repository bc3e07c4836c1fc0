#include "gif/TGIFImage.h"

#include "gif/EGifException.h"
#include "gif/TGIFData.h"
#include "gif/TGIFDecoder.h"
#include "gif/TGIFHeader.h"
#include "platform/PlatformErrors.h"
#include "platform/PlatformText.h"
#include "platform/StoredData.h"
#include "platform/TBitmap.h"
#include "platform/TCanvas.h"
#include "platform/TTimer.h"

#include <algorithm>
#include <memory>
#include <new>
#include <span>

// The timer is made only when the picture first animates: most pictures have one frame, and
// a timer costs the backend an object with a connection.
TGIFImage::TGIFImage() {
    ReplaceDataHolder();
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

// A second load replaces what an earlier one decoded, so the new picture is what is drawn;
// copies that share the old bytes (Assign) keep them.
// A short stream keeps what it delivered and raises the platform's stream-read error; so does
// data too large for the memory there is.
void TGIFImage::LoadGIFData(std::int64_t Size, TStream& Stream) {
    DropDecodedFrames();
    bool Replaced = false;
    try {
        // A holder no copy shares is emptied and kept (every picture starts with one).
        if (Data->RefCount() == 1) {
            Data->Stream.reset();
            Data->Width = 0;
            Data->Height = 0;
        } else {
            ReplaceDataHolder();
        }
        Replaced = true;
        Data->Stream = std::make_unique<TMemoryStream>();
        if (!ReadStoredBytes(Stream, Size, *Data->Stream))
            throw EReadError(PlatformText(TPlatformText::ReadError));
    } catch (const std::bad_alloc&) {
        if (Replaced)
            Data->Stream.reset();
        throw EReadError(PlatformText(TPlatformText::ReadError));
    }

    const TMemoryStream& Bytes = *Data->Stream;
    if (Size > 0) {
        TGIFHeader Header;
        if (ReadGIFHeader({Bytes.Memory(), static_cast<std::size_t>(Bytes.Size())}, Header)) {
            Data->Width = Header.ScreenDescriptor.ScreenWidth;
            Data->Height = Header.ScreenDescriptor.ScreenHeight;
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
    try {
        MainBitmap = std::make_unique<TBitmap>();
    } catch (const std::bad_alloc&) {
        RaiseGIFError(TGIFError::BadBitmap);
    }
    DecodeGIF();
    return MainBitmap.get();
}

void TGIFImage::Draw(TCanvas& Canvas, const TRect& Rect) {
    Canvas.StretchDraw(Rect, CurrentBitmap());
}

void TGIFImage::SetFrameInterval(int Value) {
    FrameInterval = Value;
    if (!FTimer && Value == 0)
        return;
    MakeTimer();
    FTimer->SetInterval(static_cast<unsigned>(std::max(Value, 0)));
    FTimer->SetEnabled(Value != 0);
}

// A new timer takes the picture's present interval; raises std::bad_alloc.
void TGIFImage::MakeTimer() {
    if (FTimer)
        return;
    auto Made = std::make_unique<TTimer>();
    Made->SetInterval(static_cast<unsigned>(std::max(FrameInterval, 0)));
    Made->SetEnabled(FrameInterval != 0);
    Made->OnTimer = [this](TTimer* Sender) { TimerTick(Sender); };
    FTimer = std::move(Made);
}

TTimer* TGIFImage::Timer() {
    MakeTimer();
    return FTimer.get();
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

TPaletteHandle TGIFImage::GetPalette() {
    return MainBitmap ? MainBitmap->GetPalette() : 0;
}

void TGIFImage::SetPalette(TPaletteHandle Value) {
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
void TGIFImage::LoadFromClipboardFormat(TClipboardFormat Format, THandle Handle,
                                        TPaletteHandle Palette) {
    if (!MainBitmap)
        MainBitmap = std::make_unique<TBitmap>();
    MainBitmap->LoadFromClipboardFormat(Format, Handle, Palette);
}

void TGIFImage::SaveToClipboardFormat(TClipboardFormat& Format, THandle& Handle,
                                      TPaletteHandle& Palette) {
    CurrentBitmap()->SaveToClipboardFormat(Format, Handle, Palette);
}

void TGIFImage::Changed() {
    TGraphic::Changed();
}

// The new holder is made first, so that a failed allocation leaves the old one in place.
void TGIFImage::ReplaceDataHolder() {
    auto* Holder = new TGIFData;
    if (Data != nullptr)
        Data->Release();
    Data = Holder;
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

void TGIFImage::ClearFrames() {
    Frames.clear();
    Delays.clear();
}

namespace {

// One object default-initialised, its members without initialisers left as they are (not
// zeroed); the standard library's make_unique_for_overwrite where it has one.
template <class T> std::unique_ptr<T> MakeUniqueForOverwrite() {
#if defined(__cpp_lib_smart_ptr_for_overwrite)
    return std::make_unique_for_overwrite<T>();
#else
    return std::unique_ptr<T>(new T);
#endif
}

// A list that gets its second entry is an animation's: room for 16 at once, instead of
// growing by one, two, four and eight first.
template <class T> void ReserveForAnimation(std::vector<T>& List) {
    constexpr std::size_t AnimationFrames = 16;
    if (List.size() == 1 && List.capacity() < AnimationFrames)
        List.reserve(AnimationFrames);
}

} // namespace

// Memory that runs out while decoding ends it with "Bad bitmap", like a frame past the
// picture's budget; the frames made before stay. The decoder's state (its LZW tables and
// buffers, about 76 KB) exists only while decoding runs; its tables are not cleared, as
// decoding writes every entry before it reads it.
void TGIFImage::DecodeGIF() {
    SetFrameInterval(0);
    ClearFrames();
    CurrentFrame = 0;
    if (!Data->Stream)
        RaiseGIFError(TGIFError::FileNotFound);
    const TMemoryStream& Bytes = *Data->Stream;
    try {
        const auto Decoder = MakeUniqueForOverwrite<TGIFDecoder>();
        Decoder->DecodeGIF({Bytes.Memory(), static_cast<std::size_t>(Bytes.Size())}, *this);
    } catch (const std::bad_alloc&) {
        RaiseGIFError(TGIFError::BadBitmap);
    } catch (const EOutOfMemory&) {
        RaiseGIFError(TGIFError::BadBitmap);
    }
    if (Frames.size() > 1) {
        try {
            SetFrameInterval(100);
        } catch (const std::bad_alloc&) {
            RaiseGIFError(TGIFError::BadBitmap);
        }
    }
}

void TGIFImage::FrameDecoded(TMemoryStream& BitmapImage) {
    auto Frame = std::make_unique<TBitmap>();
    Frame->LoadFromMemoryStream(BitmapImage);
    ReserveForAnimation(Frames);
    Frames.push_back(std::move(Frame));
    // Counted only once the frame exists, so CurrentFrame never names a missing frame.
    CurrentFrame = static_cast<std::int32_t>(Frames.size());
    if (CurrentFrame == 1) {
        MainBitmap->Assign(Frames.front().get());
        Data->Width = MainBitmap->Width();
        Data->Height = MainBitmap->Height();
    }
}

void TGIFImage::DelayRead(TDelay Delay) {
    ReserveForAnimation(Delays);
    Delays.push_back(Delay);
}
