#include "platform/TSpeedButton.h"

#include "platform/TWinControl.h"
#include "platform/qt/ControlPeer.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/SpeedButtonWidget.h"

#include <QKeySequence>

TSpeedButton::TSpeedButton(TWinControl& parent)
    : TControl(NewPeer(new SpeedButtonWidget(Widget(parent)), false), &parent, false) {
    auto* widget = WidgetAs<SpeedButtonWidget>(*this);
    widget->SetOwner(*this);
    QObject::connect(widget, &SpeedButtonWidget::clicked, [this] { Click(); });
    Connect();
}

void TSpeedButton::SetShortcut(const std::string& key) {
    shortcut_ = key;
    WidgetAs<SpeedButtonWidget>(*this)->setShortcut(
        QKeySequence(ToQString(key), QKeySequence::PortableText));
}
