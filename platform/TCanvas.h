#pragma once

#include "platform/TCanvasPeer.h"
#include "platform/TRect.h"

#include <memory>
#include <string>

class TGraphic;

// A drawing surface that the backend makes over one of its own (a painter, a device
// context) for as long as a paint lasts; its primitives are the peer's (see TCanvasPeer).
class TCanvas {
public:
    // How a picture's pixels combine with what is below; only plain copying is used here.
    enum TCopyMode { cmSrcCopy };

    explicit TCanvas(std::unique_ptr<TCanvasPeer> Peer);
    ~TCanvas();
    TCanvas(TCanvas&&) = default;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // A canvas that draws nothing, for measuring text outside a paint.
    static TCanvas Measuring();

    // Draws Graphic scaled to Rect (through the graphic's own Draw).
    void StretchDraw(const TRect& Rect, TGraphic* Graphic);
    TCopyMode CopyMode() const { return FCopyMode; }

    void FillRect(const TRect& Rect, TColor Color) { FPeer->FillRect(Rect, Color); }
    void StretchPixels(const TRect& Rect, const std::shared_ptr<const TPixels>& Pixels) {
        FPeer->StretchPixels(Rect, Pixels);
    }
    bool BlendPixels(const TRect& Rect, const std::shared_ptr<const TPixels>& Pixels) {
        return FPeer->BlendPixels(Rect, Pixels);
    }
    void TextRect(const TRect& Rect, const std::string& Text, const TFont& Font,
                  TAlignment Alignment, bool Middle = false) {
        FPeer->TextRect(Rect, Text, Font, Alignment, Middle);
    }
    TTextExtent TextExtent(const std::string& Text, const TFont& Font) {
        return FPeer->TextExtent(Text, Font);
    }
    void IntersectClipRect(const TRect& Rect) { FPeer->IntersectClipRect(Rect); }
    TRect ClipBox() const { return FPeer->ClipBox(); }
    double DevicePixelRatio() const { return FPeer->DevicePixelRatio(); }

    // For the backend: the surface behind the canvas.
    TCanvasPeer& Peer() { return *FPeer; }

private:
    std::unique_ptr<TCanvasPeer> FPeer;
    TCopyMode FCopyMode = cmSrcCopy;
};
