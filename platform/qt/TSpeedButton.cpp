/*
 * Backs a picture button with a SpeedButtonWidget that is not windowed. The widget's clicked
 * signal runs the face's Click. A shortcut change becomes the widget's Qt shortcut, and all other
 * changes go to WidgetPeer. Connect runs once the click is wired.
 */
#include "platform/TSpeedButton.h"

#include "platform/TWinControl.h"
#include "platform/qt/ControlPeer.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/SpeedButtonWidget.h"

#include <QKeySequence>

namespace {

// The shortcut clicks the button from anywhere in its window (Qt's shortcut of the button).
class SpeedButtonPeer : public WidgetPeer {
public:
    using WidgetPeer::WidgetPeer;

    void Changed(const TControl& control, TChange what) override {
        if (what != TChange::Shortcut) {
            WidgetPeer::Changed(control, what);
            return;
        }
        if (auto* widget = static_cast<SpeedButtonWidget*>(Widget())) {
            const auto& key = static_cast<const TSpeedButton&>(control).Shortcut();
            // PortableText reads English key names such as "F5" or "Ctrl+1", whatever the user's
            // language.
            widget->setShortcut(QKeySequence(ToQString(key), QKeySequence::PortableText));
        }
    }
};

} // namespace

TSpeedButton::TSpeedButton(TWinControl& parent)
    : TControl(std::make_unique<SpeedButtonPeer>(new SpeedButtonWidget(Widget(parent)), false),
               &parent, false) {
    auto* widget = WidgetAs<SpeedButtonWidget>(*this);
    widget->SetOwner(*this);
    QObject::connect(widget, &SpeedButtonWidget::clicked, [this] { Click(); });
    Connect();
}
