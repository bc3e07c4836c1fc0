#include "platform/TButton.h"

#include "platform/win32/WindowControlPeer.h"
#include "platform/win32/WindowText.h"

namespace {

// Windows' own push button.
class ButtonPeer : public WindowControlPeer {
public:
    ButtonPeer(const ChildHost& parent, TButton& button)
        : WindowControlPeer(parent), button_(button) {
        Adopt(CreateChild("BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, parent.Window));
    }

    void OnCommand(WORD notification) override {
        if (notification == BN_CLICKED) {
            button_.Click();
        }
    }

private:
    TButton& button_;
};

} // namespace

TButton::TButton(TWinControl& parent)
    : TWinControl(std::make_unique<ButtonPeer>(HostOf(parent), *this), &parent) {}

std::string TButton::Caption() const {
    return WindowText(static_cast<WindowControlPeer&>(Peer()).Handle());
}

void TButton::SetCaption(const std::string& caption) {
    SetWindowTextOf(static_cast<WindowControlPeer&>(Peer()).Handle(), caption);
}
