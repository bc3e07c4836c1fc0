/*
 * The web button: a page button element whose caption follows the face's, and whose clicks and
 * accelerator presses run the face's Click.
 */
#include "platform/TButton.h"

#include "platform/web/ControlPeer.h"

namespace {

// A <button> showing the face's caption, its accelerator letter underlined.
class ButtonPeer : public ElementPeer {
public:
    explicit ButtonPeer(TWinControl& parent) : ElementPeer(TElementKind::Button, &parent) {}

    // The caption goes to the element first. Every change, the caption included, then also passes
    // to ElementPeer's own handling.
    void Changed(const TControl& control, TChange what) override {
        if (what == TChange::Caption) {
            zw_set_caption(Element(), static_cast<const TButton&>(control).Caption().c_str());
        }
        ElementPeer::Changed(control, what);
    }

    int Handle(TPageEvent what, int) override {
        // A click and the accelerator both press the button. Any other page event is ignored, and
        // 0 is returned for all of them.
        if (what == TPageEvent::Click || what == TPageEvent::Shortcut) {
            static_cast<TButton*>(Control())->Click();
        }
        return 0;
    }
};

} // namespace

TButton::TButton(TWinControl& parent)
    : TWinControl(std::make_unique<ButtonPeer>(parent), &parent) {}
