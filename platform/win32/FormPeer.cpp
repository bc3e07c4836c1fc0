#include "platform/win32/FormPeer.h"

#include "platform/TForm.h"
#include "platform/win32/Accessibility.h"
#include "platform/win32/SystemColors.h"
#include "platform/win32/WindowText.h"

// The form's face is not made yet: only kept here. At a new DPI its controls take their
// places and fonts again, in the order made, so a panel moves before the controls inside it.
FormPeer::FormPeer(TForm& form) : form_(form), tips_(window_.Handle()) {
    window_.OnDpiChanged = [this] {
        NativePeer::ForEachOf(window_.Handle(), [](NativePeer& peer) { peer.DpiChanged(); });
    };
}

FormPeer::~FormPeer() {
    UnregisterAccessible(window_.Handle());
}

void FormPeer::Attached(TControl& control) {
    RegisterAccessible(window_.Handle(), control);
}

void FormPeer::Changed(const TControl& control, TChange what) {
    switch (what) {
    case TChange::Caption:
        SetWindowTextOf(window_.Handle(), form_.Caption());
        AccessibleChanged(control, what);
        break;
    case TChange::ClientSize:
        window_.SetClientSize(form_.ClientWidth(), form_.ClientHeight());
        break;
    case TChange::Color:
        window_.SetColor(ToColorRef(form_.Color()));
        break;
    case TChange::Position:
        break; // read when the window is first shown
    default:
        NativePeer::Changed(control, what);
        break;
    }
}

RECT FormPeer::Bounds() const {
    RECT frame{};
    ::GetWindowRect(window_.Handle(), &frame);
    return frame;
}

void FormPeer::SetBounds(const RECT& bounds) {
    ::MoveWindow(window_.Handle(), bounds.left, bounds.top, bounds.right - bounds.left,
                 bounds.bottom - bounds.top, TRUE);
}

bool FormPeer::Visible() const {
    return ::IsWindowVisible(window_.Handle()) != FALSE;
}

void FormPeer::SetVisible(bool visible) {
    if (visible) {
        window_.Show(form_.Position() == poScreenCenter);
    } else {
        ::ShowWindow(window_.Handle(), SW_HIDE);
    }
}

bool FormPeer::Enabled() const {
    return ::IsWindowEnabled(window_.Handle()) != FALSE;
}

void FormPeer::SetEnabled(bool enabled) {
    ::EnableWindow(window_.Handle(), enabled ? TRUE : FALSE);
}

void FormPeer::Invalidate() {
    InvalidateShown(window_.Handle());
}
