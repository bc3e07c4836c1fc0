#include "platform/TWinControl.h"

#include "platform/win32/ControlPeer.h"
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

} // namespace

void TWinControl::SetFocus() {
    ::SetFocus(WindowOf(Peer()));
}

bool TWinControl::Focused() const {
    HWND window = WindowOf(Peer());
    return window != nullptr && ::GetFocus() == window;
}
