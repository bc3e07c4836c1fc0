#pragma once

#include "platform/TCanvasPeer.h"
#include "platform/win32/WinApi.h"

// A canvas's surface here: the device context of one paint, which the painter owns. Its
// logical coordinates are the canvas's (the painter offsets the viewport to the control).
class GdiCanvasPeer : public TCanvasPeer {
public:
    explicit GdiCanvasPeer(HDC dc) : dc_(dc) {}

    void FillRect(const TRect& rect, TColor color) override;
    void StretchPixels(const TRect& rect, const std::shared_ptr<const TPixels>& pixels) override;
    bool BlendPixels(const TRect& rect, const std::shared_ptr<const TPixels>& pixels) override;
    void TextRect(const TRect& rect, const std::string& text, const TFont& font,
                  TAlignment alignment, bool middle) override;
    TTextExtent TextExtent(const std::string& text, const TFont& font) override;
    void IntersectClipRect(const TRect& rect) override;
    TRect ClipBox() const override;

private:
    HDC dc_;
};
