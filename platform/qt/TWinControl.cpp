/*
 * SetFocus focuses the control's widget; Focused compares that widget with its window's focus
 * widget.
 */
#include "platform/TWinControl.h"

#include "platform/qt/ControlPeer.h"

TWinControl::TWinControl(std::unique_ptr<TControlPeer> peer) : TControl(std::move(peer), true) {}

void TWinControl::SetFocus() {
    Widget(*this)->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const {
    return Widget(*this)->window()->focusWidget() == Widget(*this);
}
