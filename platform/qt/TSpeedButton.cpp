#include "platform/TSpeedButton.h"

#include "platform/TWinControl.h"
#include "platform/qt/BitmapImage.h"
#include "platform/qt/ControlPeer.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/SpeedButtonWidget.h"

#include <QKeySequence>

TSpeedButton::TSpeedButton(TWinControl& parent)
    : TControl(NewPeer(new SpeedButtonWidget(Widget(parent), this), false), &parent, false) {
    QObject::connect(WidgetAs<SpeedButtonWidget>(*this), &SpeedButtonWidget::clicked,
                     [this] { Click(); });
    Connect();
}

void TSpeedButton::SetShortcut(const std::string& key) {
    shortcut_ = key;
    WidgetAs<SpeedButtonWidget>(*this)->setShortcut(
        QKeySequence(ToQString(key), QKeySequence::PortableText));
}

void TSpeedButton::GlyphChanged() {
    auto* widget = WidgetAs<SpeedButtonWidget>(*this);
    if (!widget) {
        return;
    }
    if (widget->GlyphKey() == glyph_.ImageKey()) {
        widget->LargeGlyphChanged(); // the same glyph: only the large one is new
    } else {
        widget->SetGlyph(Image(glyph_), glyph_.ImageKey());
    }
}
