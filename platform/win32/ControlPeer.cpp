#include "platform/win32/ControlPeer.h"

#include "platform/TControl.h"
#include "platform/win32/Accessibility.h"
#include "platform/win32/Dpi.h"

#include <algorithm>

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

namespace {

// Every peer alive, in the order made; the program's windows live on its one thread.
std::vector<NativePeer*>& AllPeers() {
    static std::vector<NativePeer*> peers;
    return peers;
}

} // namespace

NativePeer::NativePeer(ControlContainer* container) : container_(container) {
    if (container_ != nullptr) {
        container_->Add(*this);
    }
    AllPeers().push_back(this);
}

NativePeer::~NativePeer() {
    std::erase(AllPeers(), this);
    if (container_ != nullptr) {
        container_->Remove(*this);
    }
}

void NativePeer::ForEachOf(HWND form, void (*action)(NativePeer&)) {
    // A copy: an action must not change the list, but a peer may be made meanwhile.
    const std::vector<NativePeer*> peers = AllPeers();
    for (NativePeer* peer : peers) {
        if (peer->HostWindow() == form &&
            std::find(AllPeers().begin(), AllPeers().end(), peer) != AllPeers().end()) {
            action(*peer);
        }
    }
}

void NativePeer::Place() {
    const POINT origin = Origin();
    RECT bounds = Scaled(design_, Dpi());
    ::OffsetRect(&bounds, origin.x, origin.y);
    SetBounds(bounds);
}

void NativePeer::DpiChanged() {
    if (placed_) {
        Place();
    }
}

POINT NativePeer::Origin() const {
    return container_ != nullptr ? container_->ClientOrigin() : POINT{0, 0};
}

void NativePeer::Changed(const TControl& control, TChange what) {
    switch (what) {
    case TChange::Bounds: {
        // The face's places are design pixels in the parent's client coordinates; the peer's
        // are device pixels in the window that holds the control, which for a control inside
        // a panel is the panel's parent's.
        design_ = RECT{control.Left(), control.Top(), control.Left() + control.Width(),
                       control.Top() + control.Height()};
        placed_ = true;
        Place();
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
