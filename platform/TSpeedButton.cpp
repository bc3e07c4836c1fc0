#include "platform/TSpeedButton.h"

#include "platform/HandlerGuard.h"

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

TBitmap* TSpeedButton::LargeGlyphToDraw() {
    if (glyph_.Empty()) {
        return nullptr;
    }
    return large_.Get([this](const Exception& error) { ReportError(error); });
}

void TSpeedButton::LargeGlyphUnusable() {
    large_.Fail();
}
