#include "platform/TSpeedButton.h"

#include "platform/Bevels.h"
#include "platform/HandlerGuard.h"
#include "platform/TCanvas.h"

#include <cstring>
#include <new>

namespace {

// The pixel at x of a row as 0x00RRGGBB.
std::uint32_t RgbAt(const TPixels& pixels, const std::uint8_t* row, int x) {
    if (pixels.Bits() == 8) {
        const auto& table = pixels.ColorTable();
        const std::size_t index = row[x];
        return index < table.size() ? table[index] & 0xFFFFFF : 0;
    }
    std::uint32_t value;
    std::memcpy(&value, row + static_cast<std::size_t>(x) * 4, sizeof(value));
    return value & 0xFFFFFF;
}

// Opaque pixels stay as they are; those of the bottom-left pixel's colour become transparent
// (premultiplied, so all 0).
std::shared_ptr<const TPixels> WithTransparentCorner(const TPixels& pixels) {
    const int width = pixels.Width();
    const int height = pixels.Height();
    auto drawn = std::make_shared<TPixels>(width, height, 32);
    const std::uint32_t transparent = RgbAt(pixels, pixels.Row(height - 1), 0);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels.Row(y);
        std::uint8_t* out = drawn->Row(y);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = RgbAt(pixels, row, x);
            const std::uint32_t value = rgb == transparent ? 0 : 0xFF000000 | rgb;
            std::memcpy(out + static_cast<std::size_t>(x) * 4, &value, sizeof(value));
        }
    }
    return drawn;
}

} // namespace

void TSpeedButton::Connect() {
    glyph_.OnChange = [this](TGraphic*) {
        large_.Retry();
        GlyphChanged();
    };
}

TSpeedButton::~TSpeedButton() = default;

void TSpeedButton::Click() {
    if (onClick_) {
        RunHandler([this] { onClick_(this); });
    }
}

void TSpeedButton::SetLargeGlyph(std::function<void(TBitmap&)> Load) {
    large_.SetLoad(std::move(Load));
    GlyphChanged();
}

void TSpeedButton::GlyphChanged() {
    drawnGlyph_.reset();
    drawnLarge_.reset();
    Invalidate();
}

TBitmap* TSpeedButton::LargeGlyphToDraw() {
    if (glyph_.Empty()) {
        return nullptr;
    }
    return large_.Get([this](const Exception& error) { ReportError(error); });
}

void TSpeedButton::LargeGlyphUnusable() {
    large_.Fail();
}

const std::shared_ptr<const TPixels>& TSpeedButton::Drawn(const TBitmap& bitmap,
                                                          std::shared_ptr<const TPixels>& drawn) {
    const auto& pixels = bitmap.Pixels();
    if (!pixels || pixels->Width() <= 0 || pixels->Height() <= 0) {
        drawn.reset();
    } else if (!drawn) {
        try {
            drawn = WithTransparentCorner(*pixels);
        } catch (const std::bad_alloc&) {
            drawn.reset();
        }
    }
    return drawn;
}

void TSpeedButton::Paint(TCanvas& canvas) {
    TRect face{0, 0, Width(), Height()};
    DrawEdge(canvas, face, ButtonEdge(pressed_));
    canvas.FillRect(face, clBtnFace);
    const auto& glyph = Drawn(glyph_, drawnGlyph_);
    if (!glyph) {
        return;
    }
    const int shift = pressed_ ? 1 : 0;
    const int left = face.Left + shift;
    const int top = face.Top + (face.Height() - glyph->Height()) / 2 + shift;
    const TRect place{left, top, left + glyph->Width(), top + glyph->Height()};
    canvas.IntersectClipRect(face);
    // The large glyph is scaled down to the device's pixels in the glyph's place, with
    // smoothing over the premultiplied pixels, so the transparent corner blends into the face
    // instead of leaving a fringe of its colour.
    if (canvas.DevicePixelRatio() > 1) {
        if (const TBitmap* large = LargeGlyphToDraw()) {
            const auto& drawn = Drawn(*large, drawnLarge_);
            if (drawn && canvas.BlendPixels(place, drawn)) {
                return;
            }
            LargeGlyphUnusable(); // nothing to draw, or out of memory: the glyph itself will do
        }
    }
    canvas.BlendPixels(place, glyph);
}

void TSpeedButton::SetShortcut(const std::string& key) {
    Change(shortcut_, key, TChange::Shortcut);
}
