#pragma once

#include "platform/TCanvasPeer.h"
#include "platform/win32/WinApi.h"

// A canvas's surface here: the device context of one paint, which the painter owns. The
// canvas's coordinates are design pixels, `device` / `design` device pixels each (96 / 96
// but on a scaled screen: the form's DPI / 96); the painter offsets the viewport to the
// control, whose top left both share.
class GdiCanvasPeer : public TCanvasPeer {
public:
    explicit GdiCanvasPeer(HDC dc, int device = 96, int design = 96)
        : dc_(dc), device_(device > 0 ? device : 96), design_(design > 0 ? design : 96) {}

    void FillRect(const TRect& rect, TColor color) override;
    void StretchPixels(const TRect& rect, const std::shared_ptr<const TPixels>& pixels) override;
    bool BlendPixels(const TRect& rect, const std::shared_ptr<const TPixels>& pixels) override;
    void TextRect(const TRect& rect, const std::string& text, const TFont& font,
                  TAlignment alignment, bool middle) override;
    TTextExtent TextExtent(const std::string& text, const TFont& font) override;
    void IntersectClipRect(const TRect& rect) override;
    TRect ClipBox() const override;
    double DevicePixelRatio() const override { return static_cast<double>(device_) / design_; }

private:
    bool Unscaled() const { return device_ == design_; }
    int ToDevice(int value) const;
    RECT ToDevice(const TRect& rect) const;
    // The DPI the fonts are made at: their design heights are at 96 DPI.
    int FontDpi() const;

    HDC dc_;
    int device_;
    int design_;
};
