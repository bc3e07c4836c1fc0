#pragma once

#include "gif/TDelay.h"
#include "gif/TGIFFrameSink.h"
#include "platform/TGraphic.h"

#include <cstdint>
#include <memory>
#include <vector>

class TBitmap;
class TGIFData;
class TMemoryStream;
class TTimer;

// A GIF picture for the picture system. It keeps the file's bytes, decodes them into 8-bit
// frames the first time its bitmap is needed (normally the first Draw), draws the current
// frame and steps through the frames on a timer when the file has several images.
//
// Loading from bytes:   TMemoryStream s; s.Write(p, n); s.SetPosition(0); gif.LoadFromStream(s);
// Drawing:              TCanvas c(painter); c.StretchDraw(rect, &gif);   (decodes on first use)
// Decoding errors raise EGifException out of Draw, AssignTo and SaveToClipboardFormat.
class TGIFImage : public TGraphic, private TGIFFrameSink {
public:
    static constexpr const char* StaticClassName = "TGIFImage";

    TGIFImage();
    ~TGIFImage() override;
    const char* ClassName() const override { return StaticClassName; }

    void AssignTo(TGraphic* Dest) override;
    void Assign(TGraphic* Source) override;
    void Draw(TCanvas& Canvas, const TRect& Rect) override;
    bool Equals(TGraphic* Graphic) override;
    bool GetEmpty() override;
    int GetHeight() override;
    TPaletteHandle GetPalette() override;
    int GetWidth() override;
    void ReadData(TStream& Stream) override;
    void SetPalette(TPaletteHandle Value) override;
    void WriteData(TStream& Stream) override;
    // Takes the GIF bytes from the stream's position to its end.
    void LoadFromStream(TStream& Stream) override;
    void LoadFromClipboardFormat(TClipboardFormat Format, THandle Data,
                                 TPaletteHandle Palette) override;
    void SaveToClipboardFormat(TClipboardFormat& Format, THandle& Data,
                               TPaletteHandle& Palette) override;

    // Read-only views of the results, for tools and tests.
    int FrameCount() const { return static_cast<int>(Frames.size()); }
    // Index 0 is the first frame.
    TBitmap* Frame(int Index) const { return Frames.at(static_cast<std::size_t>(Index)).get(); }
    const std::vector<TDelay>& DelayList() const { return Delays; }
    // 1-based number of the frame drawn; 0 before decoding.
    int CurrentFrameNumber() const { return CurrentFrame; }
    int FrameIntervalMs() const { return FrameInterval; }
    // The animation timer, made once the picture has decoded a second frame, or here on
    // request; calling its OnTimer steps the animation as a tick would.
    TTimer* Timer();
    TGIFData* DataHolder() const { return Data; }
    bool HasMainBitmap() const { return MainBitmap != nullptr; }

protected:
    void Changed() override;

private:
    // Picture object.
    void LoadGIFData(std::int64_t Size, TStream& Stream);
    TBitmap* CurrentBitmap();
    void SetFrameInterval(int Value);
    void MakeTimer();
    void TimerTick(TTimer* Sender);
    void ReplaceDataHolder();
    void RecreateMainBitmap();
    void DiscardMainBitmap();
    void DropDecodedFrames();

    // Decoding, by a TGIFDecoder that lives only while it runs; its results come in through
    // TGIFFrameSink.
    void DecodeGIF();
    void FrameDecoded(TMemoryStream& BitmapImage) override;
    void DelayRead(TDelay Delay) override;
    void ClearFrames();

    std::vector<std::unique_ptr<TBitmap>> Frames;
    std::vector<TDelay> Delays;
    std::int32_t CurrentFrame = 0;
    std::unique_ptr<TTimer> FTimer;
    std::int32_t FrameInterval = 0;
    TGIFData* Data = nullptr;
    std::unique_ptr<TBitmap> MainBitmap;
    TPaletteHandle PaletteHandle = 0;
};
