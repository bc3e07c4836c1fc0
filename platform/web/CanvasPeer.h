#pragma once

// The web side of a canvas: one of the page's canvases, drawn in its device pixels. Used
// inside the web backend.

#include "platform/TCanvas.h"

#include <string>

class WebCanvasPeer : public TCanvasPeer {
public:
    // canvas: the page's canvas (0 only measures text); scale: its device pixels per unit;
    // whole: the part being painted, in units.
    WebCanvasPeer(int canvas, double scale, const TRect& whole);

    void FillRect(const TRect& rect, TColor color) override;
    void StretchPixels(const TRect& rect, const std::shared_ptr<const TPixels>& pixels) override;
    bool BlendPixels(const TRect& rect, const std::shared_ptr<const TPixels>& pixels) override;
    void TextRect(const TRect& rect, const std::string& text, const TFont& font,
                  TAlignment alignment, bool middle) override;
    TTextExtent TextExtent(const std::string& text, const TFont& font) override;
    void IntersectClipRect(const TRect& rect) override;
    TRect ClipBox() const override { return clip_; }
    double DevicePixelRatio() const override { return scale_; }

private:
    // The device pixels that rect covers.
    TRect Device(const TRect& rect) const;

    int canvas_;
    double scale_;
    TRect clip_;
};

// A colour as 0xRRGGBB, the system colours those of the Linux program's palette.
int RgbOf(TColor color);

// A font as CSS: the design's faces by the ones the page ships, at scale times its height.
struct TWebFont {
    std::string Css;
    int Stretch = 100; // per cent, horizontally
};
TWebFont WebFont(const TFont& font, double scale);
