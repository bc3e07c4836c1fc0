#include "platform/TCheckBox.h"

#include "platform/win32/Accessibility.h"
#include "platform/win32/WindowControlPeer.h"
#include "platform/win32/WindowText.h"

namespace {

// Windows' own check box, showing the face's caption and state. It does not check itself on
// a click (BS_CHECKBOX, not BS_AUTOCHECKBOX): the click goes through SetChecked, so that the
// handler runs once for each change, whoever made it.
class CheckBoxPeer : public WindowControlPeer {
public:
    CheckBoxPeer(const ChildHost& parent, TCheckBox& box) : WindowControlPeer(parent), box_(box) {
        Adopt(CreateChild(L"BUTTON", BS_CHECKBOX | WS_TABSTOP, 0, parent.Window));
    }

    void Changed(const TControl& control, TChange what) override {
        if (what == TChange::Caption) {
            SetWindowTextOf(Handle(), box_.Caption());
            AccessibleChanged(control, what);
        } else if (what == TChange::Checked) {
            ::SendMessageW(Handle(), BM_SETCHECK, box_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
            AccessibleChanged(control, what);
        } else {
            WindowControlPeer::Changed(control, what);
        }
    }

    void OnCommand(WORD notification) override {
        if (notification == BN_CLICKED) {
            box_.SetChecked(!box_.Checked());
        }
    }

private:
    TCheckBox& box_;
};

} // namespace

TCheckBox::TCheckBox(TWinControl& parent)
    : TWinControl(std::make_unique<CheckBoxPeer>(HostOf(parent), *this), &parent) {}
