#include "platform/win32/ControlPeer.h"

#include "platform/TControl.h"
#include "platform/win32/Accessibility.h"

HCURSOR CursorFor(TCursor cursor) {
    switch (cursor) {
    case crIBeam:
        return ::LoadCursorA(nullptr, IDC_IBEAM);
    case crHandPoint:
        return ::LoadCursorA(nullptr, IDC_HAND);
    case crDefault:
        break;
    }
    return nullptr;
}

void ControlContainer::MoveControls(int dx, int dy) {
    if (dx == 0 && dy == 0) {
        return;
    }
    for (NativePeer* control : controls_) {
        RECT bounds = control->Bounds();
        ::OffsetRect(&bounds, dx, dy);
        control->SetBounds(bounds);
    }
}

void ControlContainer::ShowControls(bool showing) {
    for (NativePeer* control : controls_) {
        control->SetContainerShowing(showing);
    }
}

NativePeer::NativePeer(ControlContainer* container) : container_(container) {
    if (container_ != nullptr) {
        container_->Add(*this);
    }
}

NativePeer::~NativePeer() {
    if (container_ != nullptr) {
        container_->Remove(*this);
    }
}

POINT NativePeer::Origin() const {
    return container_ != nullptr ? container_->ClientOrigin() : POINT{0, 0};
}

void NativePeer::Changed(const TControl& control, TChange what) {
    switch (what) {
    case TChange::Bounds: {
        // The face's places are in the parent's client coordinates; the peer's are in the
        // window that holds the control, which for a control inside a panel is the panel's
        // parent's.
        const POINT origin = Origin();
        const int left = control.Left() + origin.x;
        const int top = control.Top() + origin.y;
        SetBounds(RECT{left, top, left + control.Width(), top + control.Height()});
        break;
    }
    case TChange::Visible:
        SetVisible(control.Visible());
        break;
    case TChange::Enabled:
        SetEnabled(control.Enabled());
        break;
    case TChange::Hint:
        SetHint(control.Hint());
        break;
    case TChange::Cursor:
        SetCursor(control.Cursor());
        break;
    case TChange::Font:
        SetFont(control.Font());
        break;
    default:
        break; // a value of one kind of control: that kind's peer shows it
    }
    AccessibleChanged(control, what);
}

ChildHost HostOf(const TControl& control) {
    return static_cast<NativePeer&>(control.Peer()).Host();
}
