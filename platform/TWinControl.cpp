/*
 * Forwards focus calls to the peer. On destruction it leaves each remaining child without a parent
 * but does not delete it.
 */
#include "platform/TWinControl.h"

#include <utility>

TWinControl::TWinControl(std::unique_ptr<TControlPeer> peer, TWinControl* parent)
    : TControl(std::move(peer), parent, true) {}

void TWinControl::SetFocus() {
    Peer().SetFocus();
}

bool TWinControl::Focused() const {
    return Peer().Focused();
}

TWinControl::~TWinControl() {
    for (TControl* control : controls_) {
        control->parent_ = nullptr;
    }
}
