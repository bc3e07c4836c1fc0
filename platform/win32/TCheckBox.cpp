#include "platform/TCheckBox.h"

#include "platform/win32/WindowControlPeer.h"
#include "platform/win32/WindowText.h"

namespace {

// Windows' own check box. It does not check itself on a click (BS_CHECKBOX, not
// BS_AUTOCHECKBOX): the click goes through SetChecked, so that the handler runs once for
// each change, whoever made it.
class CheckBoxPeer : public WindowControlPeer {
public:
    CheckBoxPeer(const ChildHost& parent, TCheckBox& box) : WindowControlPeer(parent), box_(box) {
        Adopt(CreateChild("BUTTON", BS_CHECKBOX | WS_TABSTOP, 0, parent.Window));
    }

    void OnCommand(WORD notification) override {
        if (notification == BN_CLICKED) {
            box_.SetChecked(!box_.Checked());
        }
    }

private:
    TCheckBox& box_;
};

HWND WindowOf(const TCheckBox& box) {
    return static_cast<WindowControlPeer&>(box.Peer()).Handle();
}

} // namespace

TCheckBox::TCheckBox(TWinControl& parent)
    : TWinControl(std::make_unique<CheckBoxPeer>(HostOf(parent), *this), &parent) {}

std::string TCheckBox::Caption() const {
    return WindowText(WindowOf(*this));
}

void TCheckBox::SetCaption(const std::string& caption) {
    SetWindowTextOf(WindowOf(*this), caption);
}

bool TCheckBox::Checked() const {
    return ::SendMessageA(WindowOf(*this), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TCheckBox::SetChecked(bool checked) {
    if (checked == Checked()) {
        return;
    }
    ::SendMessageA(WindowOf(*this), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    Click();
}
