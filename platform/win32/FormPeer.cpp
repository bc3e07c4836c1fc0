#include "platform/win32/FormPeer.h"

#include "platform/win32/WindowText.h"

FormPeer::FormPeer(TForm&) : tips_(window_.Handle()) {}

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
        window_.Show(CenterOnScreen);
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
