#include "platform/TSpeedButton.h"

#include "platform/TWinControl.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/SpeedButtonWidget.h"

#include <QKeySequence>

TSpeedButton::TSpeedButton(TWinControl& parent)
    : TControl(new SpeedButtonWidget(parent.Widget()), false) {
    button_ = static_cast<SpeedButtonWidget*>(Widget());
    QObject::connect(button_, &SpeedButtonWidget::clicked, [this] {
        if (onClick_) {
            onClick_(this);
        }
    });
    glyph_.OnChange = [this](TGraphic*) {
        if (Widget()) {
            button_->SetGlyph(glyph_.Image());
        }
    };
}

void TSpeedButton::SetShortcut(const std::string& key) {
    button_->setShortcut(QKeySequence(ToQString(key), QKeySequence::PortableText));
}

TSpeedButton::~TSpeedButton() {
    if (Widget()) {
        button_->LargeGlyph = nullptr;
    }
}

void TSpeedButton::SetLargeGlyph(std::function<void(TBitmap&)> Load) {
    loadLarge_ = std::move(Load);
    large_.reset();
    if (!loadLarge_) {
        button_->LargeGlyph = nullptr;
    } else {
        button_->LargeGlyph = [this]() -> const QImage& {
            if (!large_) {
                auto large = std::make_unique<TBitmap>();
                loadLarge_(*large);
                large_ = std::move(large);
            }
            return large_->Image();
        };
    }
    button_->LargeGlyphChanged();
}
