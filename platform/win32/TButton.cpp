/*
 * Backs TButton with a Win32 push button that is a tab stop. A caption change sets the window's
 * text and tells accessibility, other changes go to the base peer, and BN_CLICKED calls the
 * button's Click.
 */
#include "platform/TButton.h"

#include "platform/win32/Accessibility.h"
#include "platform/win32/WindowControlPeer.h"
#include "platform/win32/WindowText.h"

namespace {

// Windows' own push button, showing the face's caption.
class ButtonPeer : public WindowControlPeer {
public:
    ButtonPeer(const ChildHost& parent, TButton& button)
        : WindowControlPeer(parent), button_(button) {
        Adopt(CreateChild(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, parent.Window));
    }

    void Changed(const TControl& control, TChange what) override {
        // Only caption changes are handled here, after which the method returns; everything else
        // falls through to the base.
        if (what == TChange::Caption) {
            SetWindowTextOf(Handle(), button_.Caption());
            AccessibleChanged(control, what);
            return;
        }
        WindowControlPeer::Changed(control, what);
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
