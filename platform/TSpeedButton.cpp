#include "platform/TSpeedButton.h"

#include "platform/TWinControl.h"
#include "platform/qt/SpeedButtonWidget.h"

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
