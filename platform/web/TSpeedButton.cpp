/*
 * A painted, clickable element stands for the speed button. Page clicks and shortcuts press it,
 * and press-state events redraw it.
 */
#include "platform/TSpeedButton.h"

#include "platform/TWinControl.h"
#include "platform/web/ControlPeer.h"

namespace {

// Pressed with the mouse or its keys (ShowAccessible gives the page the keys), never focused.
class SpeedButtonPeer : public ElementPeer {
public:
    explicit SpeedButtonPeer(TWinControl& parent) : ElementPeer(TElementKind::Painted, &parent) {
        zw_set_clickable(Element(), 1);
    }

    int Handle(TPageEvent what, int arg) override {
        auto* button = static_cast<TSpeedButton*>(Control());
        if (what == TPageEvent::Click || what == TPageEvent::Shortcut) {
            button->Click();
        } else if (what == TPageEvent::Pressed) {
            // The pressed state is stored on the face first, then the element is repainted so the
            // page shows it.
            button->SetPressed(arg != 0);
            Invalidate();
        }
        return 0;
    }
};

} // namespace

TSpeedButton::TSpeedButton(TWinControl& parent)
    : TControl(std::make_unique<SpeedButtonPeer>(parent), &parent, false) {
    Connect();
}
