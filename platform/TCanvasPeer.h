#pragma once

#include "platform/TColor.h"
#include "platform/TFont.h"
#include "platform/TRect.h"

#include <memory>
#include <string>

class TPixels;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// A line of text's width and the font's line height, in pixels.
struct TTextExtent {
    int Width = 0;
    int Height = 0;
};

// The backend's side of a canvas: the surface of one paint (a painter, a device context) and
// the few primitives the painted controls are drawn with. Places are in the canvas's
// coordinates, whose origin is the top left of the control being painted; system colours
// follow the desktop's palette.
class TCanvasPeer {
public:
    TCanvasPeer() = default;
    virtual ~TCanvasPeer() = default;
    TCanvasPeer(const TCanvasPeer&) = delete;
    TCanvasPeer& operator=(const TCanvasPeer&) = delete;

    virtual void FillRect(const TRect& rect, TColor color) = 0;
    // Copies the pixels scaled to rect, ignoring any alpha.
    virtual void StretchPixels(const TRect& rect, const std::shared_ptr<const TPixels>& pixels) = 0;
    // 32-bit pixels whose alpha is premultiplied, over what lies beneath: at rect's own size
    // when it is the pixels', else scaled smoothly to the device pixels of rect. False when
    // nothing could be drawn (no memory to scale them).
    virtual bool BlendPixels(const TRect& rect, const std::shared_ptr<const TPixels>& pixels) = 0;
    // One line of text in the font's colour, without background, aligned horizontally in
    // rect, at its top or, with middle, centred vertically. An "&" is drawn as it is.
    virtual void TextRect(const TRect& rect, const std::string& text, const TFont& font,
                          TAlignment alignment, bool middle) = 0;
    virtual TTextExtent TextExtent(const std::string& text, const TFont& font) = 0;
    // Painting is limited to rect from now on, within the limits before.
    virtual void IntersectClipRect(const TRect& rect) = 0;
    // The part of the canvas being painted: nothing outside it shows.
    virtual TRect ClipBox() const = 0;
    // Device pixels per logical one: above 1 on a screen scaled above 100 %.
    virtual double DevicePixelRatio() const { return 1; }
};

// Defined by the backend: a surface that draws nothing, for measuring text outside a paint.
std::unique_ptr<TCanvasPeer> NewMeasuringCanvasPeer();
