/*
 * Draws for the web backend. WebCanvasPeer turns a face's drawing calls, given in logical units,
 * into device pixels by its scale and hands them to the page's canvas functions. Bitmaps are
 * converted to straight-alpha RGBA once and kept as offscreen page canvases in a shared cache. The
 * cache is keyed by the pixels object and the blend mode, and an entry is dropped once no bitmap
 * holds its pixels. System colors resolve to fixed RGB values, and fonts become a CSS font string
 * plus a stretch. StretchPixels, BlendPixels and TextRect draw nothing on canvas 0, which the
 * measuring peer uses.
 */
#include "platform/TCanvas.h"

#include "platform/FontSubstitutes.h"
#include "platform/TPixels.h"
#include "platform/web/CanvasPeer.h"
#include "platform/web/Dom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The pixels the page has a canvas of, kept while their bitmap keeps them.
struct TCachedPixels {
    // Weak, so the cache never keeps pixels alive; an expired entry marks a page canvas to
    // destroy.
    std::weak_ptr<const TPixels> Pixels;
    // The same pixels can have two canvases: one opaque for stretching, one straight-alpha for
    // blending.
    bool Blended;
    int Canvas;
};

// One cache for the whole program, made on the first call.
std::vector<TCachedPixels>& Cache() {
    static std::vector<TCachedPixels> cache;
    return cache;
}

// 0xAARRGGBB from a pixel's four bytes in memory (blue, green, red, alpha).
std::uint32_t PixelAt(const std::uint8_t* at) {
    // Example: the bytes 0x10, 0x20, 0x30, 0x80 give 0x80302010, that is alpha 0x80, red 0x30,
    // green 0x20 and blue 0x10.
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

// The pixels as the page's straight-alpha RGBA, top row first: opaque, or for blending
// with their premultiplied alpha undone.
std::vector<std::uint8_t> Rgba(const TPixels& pixels, bool blended) {
    const int width = pixels.Width();
    const int height = pixels.Height();
    // Four bytes per pixel. The width becomes size_t before multiplying, so the product is not
    // computed in int.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels.Row(y);
        for (int x = 0; x < width; ++x, out += 4) {
            std::uint32_t argb;
            if (pixels.Bits() == 8) {
                const auto& table = pixels.ColorTable();
                const std::size_t index = row[x];
                // An 8-bit pixel is an index into the color table. An index past its end reads as
                // 0, which is black, and transparent when blended.
                argb = index < table.size() ? table[index] : 0;
            } else {
                argb = PixelAt(row + 4 * static_cast<std::size_t>(x));
            }
            // Unblended pixels are made fully opaque, whatever their alpha byte.
            unsigned alpha = blended ? argb >> 24 : 255;
            unsigned red = (argb >> 16) & 0xFF, green = (argb >> 8) & 0xFF, blue = argb & 0xFF;
            // Alpha 0 is skipped so nothing divides by zero, and 255 needs no change. Example: red
            // 64 at alpha 128 gives (64*255+64)/128 = 128. The min caps a channel that exceeds its
            // alpha.
            if (blended && alpha != 0 && alpha != 255) {
                red = std::min(255u, (red * 255 + alpha / 2) / alpha);
                green = std::min(255u, (green * 255 + alpha / 2) / alpha);
                blue = std::min(255u, (blue * 255 + alpha / 2) / alpha);
            }
            out[0] = static_cast<std::uint8_t>(red);
            out[1] = static_cast<std::uint8_t>(green);
            out[2] = static_cast<std::uint8_t>(blue);
            out[3] = static_cast<std::uint8_t>(alpha);
        }
    }
    return rgba;
}

// The page's canvas of pixels, made on first use; the canvases of pixels no bitmap keeps
// any more go.
int CanvasOf(const std::shared_ptr<const TPixels>& pixels, bool blended) {
    auto& cache = Cache();
    // Every lookup first sweeps out entries whose pixels are gone and destroys their page
    // canvases, so a canvas lives at most until the next lookup after its bitmap lets go.
    std::erase_if(cache, [](const TCachedPixels& entry) {
        if (!entry.Pixels.expired()) {
            return false;
        }
        zw_destroy(entry.Canvas);
        return true;
    });
    for (const TCachedPixels& entry : cache) {
        // Matched by pointer identity and blend mode: pixels with equal contents in distinct
        // objects get separate canvases.
        if (entry.Blended == blended && entry.Pixels.lock() == pixels) {
            return entry.Canvas;
        }
    }
    // A miss converts the whole bitmap and uploads it once; later draws of the same pixels reuse
    // that canvas.
    const std::vector<std::uint8_t> rgba = Rgba(*pixels, blended);
    const int canvas = zw_offscreen(pixels->Width(), pixels->Height(), rgba.data());
    cache.push_back({pixels, blended, canvas});
    return canvas;
}

constexpr int ToInt(TColor color) {
    // Only the low 24 bits go to the page.
    return static_cast<int>(color & 0xFFFFFF);
}

} // namespace

int RgbOf(TColor color) {
    // System colors map to fixed page colors; any system color not listed falls back to the button
    // face value.
    if (!IsSystemColor(color)) {
        return ToInt(color);
    }
    switch (color) {
    case clWindow:
    case clBtnHighlight:
        return 0xFFFFFF;
    case clWindowText:
        return 0x000000;
    case clBtnShadow:
        return 0x9F9F9F;
    case cl3DDkShadow:
        return 0x767676;
    case cl3DLight:
        return 0xCACACA;
    default:
        return 0xEFEFEF; // the button face
    }
}

TWebFont WebFont(const TFont& font, double scale) {
    // A font with a substitute goes to a fixed serif or sans family list with the substitute's
    // stretch. Any other font is asked for by name, with sans-serif as the fallback and stretch
    // 100.
    const TFontSubstitute* substitute = FindFontSubstitute(font.Name);
    std::string family;
    if (substitute == nullptr) {
        family = "\"" + font.Name + "\", sans-serif";
    } else if (substitute->Serif) {
        family = "\"Zahlorin Serif\", \"Liberation Serif\", serif";
    } else {
        family = "\"Zahlorin Sans\", \"Liberation Sans\", sans-serif";
    }
    char size[32];
    // The size is the font's height times the scale, in CSS pixels: height 12 at scale 2 gives
    // "24px ".
    std::snprintf(size, sizeof size, "%gpx ", font.Height * scale);
    return {(font.Bold ? "bold " : "") + std::string(size) + family,
            substitute != nullptr ? substitute->Stretch : 100};
}

WebCanvasPeer::WebCanvasPeer(int canvas, double scale, const TRect& whole)
    : canvas_(canvas), scale_(scale), clip_(whole) {}

TRect WebCanvasPeer::Device(const TRect& rect) const {
    // Each edge is scaled and rounded on its own, so a width follows from the rounded edges.
    // Example: Left 3 and Right 8 at scale 1.5 give 5 (4.5 rounds up) and 12, a width of 7.
    const auto at = [this](int value) { return static_cast<int>(std::lround(value * scale_)); };
    return {at(rect.Left), at(rect.Top), at(rect.Right), at(rect.Bottom)};
}

void WebCanvasPeer::FillRect(const TRect& rect, TColor color) {
    const TRect device = Device(rect);
    zw_fill(canvas_, device.Left, device.Top, device.Width(), device.Height(), RgbOf(color));
}

// Pixels copied larger keep their edges; copied smaller, each device pixel averages the
// ones it covers.
void WebCanvasPeer::StretchPixels(const TRect& rect, const std::shared_ptr<const TPixels>& pixels) {
    if (!pixels || pixels->Width() <= 0 || pixels->Height() <= 0 || canvas_ == 0) {
        return;
    }
    const TRect device = Device(rect);
    // Smoothing is asked for whenever either side shrinks; an enlargement keeps hard pixel edges.
    const bool smaller = device.Width() < pixels->Width() || device.Height() < pixels->Height();
    zw_draw(canvas_, CanvasOf(pixels, false), device.Left, device.Top, device.Width(),
            device.Height(), smaller);
}

// At the pixels' own size they are scaled as everything else is (pixel for pixel at 200 %);
// otherwise smoothly to the device pixels of rect.
bool WebCanvasPeer::BlendPixels(const TRect& rect, const std::shared_ptr<const TPixels>& pixels) {
    // False tells the caller these pixels are not blended here (not 32-bit, or empty). The
    // measuring canvas still returns true without drawing.
    if (!pixels || pixels->Bits() != 32 || pixels->Width() <= 0 || pixels->Height() <= 0) {
        return false;
    }
    if (canvas_ == 0) {
        return true;
    }
    const TRect device = Device(rect);
    // Compared in logical units. A 16x16 bitmap in a 16x16 rect at scale 2 is drawn unsmoothed at
    // 32x32 device pixels; any other size is smoothed.
    const bool ownSize = rect.Width() == pixels->Width() && rect.Height() == pixels->Height();
    zw_draw(canvas_, CanvasOf(pixels, true), device.Left, device.Top, device.Width(),
            device.Height(), !ownSize);
    return true;
}

void WebCanvasPeer::TextRect(const TRect& rect, const std::string& text, const TFont& font,
                             TAlignment alignment, bool middle) {
    if (text.empty() || canvas_ == 0) {
        return;
    }
    const TRect device = Device(rect);
    const TWebFont web = WebFont(font, scale_);
    zw_text(canvas_, device.Left, device.Top, device.Width(), device.Height(), text.c_str(),
            web.Css.c_str(), RgbOf(font.Color), web.Stretch, static_cast<int>(alignment), middle);
}

TTextExtent WebCanvasPeer::TextExtent(const std::string& text, const TFont& font) {
    // Measured at scale 1, so the extent is in logical units, and each side is rounded up.
    const TWebFont web = WebFont(font, 1);
    double size[2] = {0, 0};
    zw_measure(text.c_str(), web.Css.c_str(), web.Stretch, size);
    return {static_cast<int>(std::ceil(size[0])), static_cast<int>(std::ceil(size[1]))};
}

void WebCanvasPeer::IntersectClipRect(const TRect& rect) {
    // Clips only ever narrow: the new clip is the intersection with the last one. An empty overlap
    // becomes a zero-sized rect at the left or top edge, not a negative one.
    clip_ = {std::max(clip_.Left, rect.Left), std::max(clip_.Top, rect.Top),
             std::min(clip_.Right, rect.Right), std::min(clip_.Bottom, rect.Bottom)};
    if (clip_.Right < clip_.Left) {
        clip_.Right = clip_.Left;
    }
    if (clip_.Bottom < clip_.Top) {
        clip_.Bottom = clip_.Top;
    }
    const TRect device = Device(clip_);
    zw_clip(canvas_, device.Left, device.Top, device.Width(), device.Height());
}

std::unique_ptr<TCanvasPeer> NewMeasuringCanvasPeer() {
    // Canvas 0 at scale 1: text measures in logical units, and the text and pixel methods draw
    // nothing.
    return std::make_unique<WebCanvasPeer>(0, 1, TRect{});
}
