/*
 * Backs a button control with a Qt push button. The peer copies caption changes into the button's
 * text and passes every other change to WidgetPeer. The constructor gives the button the shared
 * style, lets it take focus by Tab and click, and turns Qt's clicked signal into the control's
 * Click.
 */
#include "platform/TButton.h"

#include "platform/qt/ButtonStyle.h"
#include "platform/qt/ControlPeer.h"
#include "platform/qt/PushButtonWidget.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/SharedStyle.h"

namespace {

// A QPushButton showing the face's caption.
class ButtonPeer : public WidgetPeer {
public:
    explicit ButtonPeer(QWidget* parent) : WidgetPeer(new PushButtonWidget(parent), true) {}

    void Changed(const TControl& control, TChange what) override {
        // The null check skips a caption change when the peer has no widget.
        if (what == TChange::Caption && Widget() != nullptr) {
            static_cast<QPushButton*>(Widget())->setText(
                ToQString(static_cast<const TButton&>(control).Caption()));
            return;
        }
        WidgetPeer::Changed(control, what);
    }
};

} // namespace

TButton::TButton(TWinControl& parent)
    : TWinControl(std::make_unique<ButtonPeer>(Widget(parent)), &parent) {
    auto* button = WidgetAs<QPushButton>(*this);
    // A single ButtonStyle instance serves every button, and the application owns it.
    button->setStyle(SharedStyle<ButtonStyle>());
    button->setFocusPolicy(Qt::StrongFocus);
    // clicked fires for the mouse, Space and PushButtonWidget's Enter alike, so each reaches
    // Click.
    QObject::connect(button, &QPushButton::clicked, [this] { Click(); });
}
