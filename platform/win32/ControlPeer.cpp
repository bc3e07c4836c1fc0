#include "platform/win32/ControlPeer.h"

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
    for (TControlPeer* control : controls_) {
        RECT bounds = control->Bounds();
        ::OffsetRect(&bounds, dx, dy);
        control->SetBounds(bounds);
    }
}

void ControlContainer::ShowControls(bool showing) {
    for (TControlPeer* control : controls_) {
        control->SetContainerShowing(showing);
    }
}

TControlPeer::TControlPeer(ControlContainer* container) : container_(container) {
    if (container_ != nullptr) {
        container_->Add(*this);
    }
}

TControlPeer::~TControlPeer() {
    if (container_ != nullptr) {
        container_->Remove(*this);
    }
}

POINT TControlPeer::Origin() const {
    return container_ != nullptr ? container_->ClientOrigin() : POINT{0, 0};
}
