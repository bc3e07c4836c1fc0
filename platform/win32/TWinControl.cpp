/*
 * Focus for windowed controls. The window is the peer's own or, for a form, its host's, and focus
 * goes through the form's window when there is one.
 */
#include "platform/TWinControl.h"

#include "platform/win32/ControlPeer.h"
#include "platform/win32/FormPeer.h"
#include "platform/win32/WindowControlPeer.h"

#include <utility>

TWinControl::TWinControl(std::unique_ptr<TControlPeer> peer) : TControl(std::move(peer), true) {}

namespace {

HWND WindowOf(TControlPeer& peer) {
    if (auto* windowed = dynamic_cast<WindowControlPeer*>(&peer)) {
        return windowed->Handle();
    }
    return peer.Host().Window; // a form
}

FormPeer* FormOf(TControlPeer& peer) {
    if (auto* windowed = dynamic_cast<WindowControlPeer*>(&peer)) {
        return windowed->Parent().Form;
    }
    return peer.Host().Form;
}

} // namespace

void TWinControl::SetFocus() {
    HWND window = WindowOf(Peer());
    // A control with no form sets the system focus directly.
    if (FormPeer* form = FormOf(Peer())) {
        form->Window().Focus(window);
    } else {
        ::SetFocus(window);
    }
}

bool TWinControl::Focused() const {
    HWND window = WindowOf(Peer());
    // A control without a window is never focused.
    return window != nullptr && ::GetFocus() == window;
}
