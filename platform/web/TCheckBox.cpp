#include "platform/TCheckBox.h"

#include "platform/web/ControlPeer.h"

namespace {

// A check box <input> in a <label> with the caption. The page checks the box itself on a
// click; the new state then goes to the face, which runs OnClick.
class CheckBoxPeer : public ElementPeer {
public:
    explicit CheckBoxPeer(TWinControl& parent) : ElementPeer(TElementKind::CheckBox, &parent) {}

    void Changed(const TControl& control, TChange what) override {
        const auto& box = static_cast<const TCheckBox&>(control);
        if (what == TChange::Caption) {
            zw_set_caption(Element(), box.Caption().c_str());
        } else if (what == TChange::Checked) {
            zw_set_checked(Element(), box.Checked());
        }
        ElementPeer::Changed(control, what);
    }

    int Handle(TPageEvent what, int arg) override {
        auto* box = static_cast<TCheckBox*>(Control());
        if (what == TPageEvent::Checked) {
            box->SetChecked(arg != 0);
        } else if (what == TPageEvent::Shortcut) {
            box->SetChecked(!box->Checked()); // its accelerator, as a click
        }
        return 0;
    }
};

} // namespace

TCheckBox::TCheckBox(TWinControl& parent)
    : TWinControl(std::make_unique<CheckBoxPeer>(parent), &parent) {}
