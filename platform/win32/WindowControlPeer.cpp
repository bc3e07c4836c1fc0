#include "platform/win32/WindowControlPeer.h"

#include "platform/win32/Fonts.h"
#include "platform/win32/FormPeer.h"

#include <commctrl.h>

namespace {

constexpr UINT_PTR SubclassId = 1;

} // namespace

WindowControlPeer::~WindowControlPeer() {
    if (Handle() != nullptr && ::IsWindow(Handle())) {
        ::RemoveWindowSubclass(Handle(), SubclassProc, SubclassId);
    }
}

void WindowControlPeer::Adopt(HWND window) {
    Attach(window);
    if (window == nullptr) {
        return;
    }
    ::SetWindowSubclass(window, SubclassProc, SubclassId, reinterpret_cast<DWORD_PTR>(this));
    SetFont(TFont{});
}

LRESULT CALLBACK WindowControlPeer::SubclassProc(HWND window, UINT message, WPARAM wParam,
                                                 LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    LRESULT result = 0;
    if (reinterpret_cast<WindowControlPeer*>(self)->OnWindowMessage(message, wParam, lParam,
                                                                    result)) {
        return result;
    }
    return ::DefSubclassProc(window, message, wParam, lParam);
}

bool WindowControlPeer::OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                        LRESULT& result) {
    if (message == WM_SETCURSOR && cursor_ != nullptr &&
        reinterpret_cast<HWND>(wParam) == Handle() && LOWORD(lParam) == HTCLIENT) {
        ::SetCursor(cursor_);
        result = TRUE;
        return true;
    }
    return false;
}

void WindowControlPeer::SetBounds(const RECT& bounds) {
    bounds_ = bounds;
    ::MoveWindow(Handle(), bounds.left, bounds.top, bounds.right - bounds.left,
                 bounds.bottom - bounds.top, TRUE);
}

bool WindowControlPeer::Visible() const {
    return (::GetWindowLongPtrA(Handle(), GWL_STYLE) & WS_VISIBLE) != 0;
}

void WindowControlPeer::SetVisible(bool visible) {
    if (visible == Visible()) {
        return;
    }
    HWND focus = ::GetFocus();
    const bool hadFocus = focus != nullptr && (focus == Handle() || ::IsChild(Handle(), focus));
    ::ShowWindow(Handle(), visible ? SW_SHOWNA : SW_HIDE);
    if (!visible && hadFocus && parent_.Form != nullptr) {
        ::SetFocus(parent_.Form->Window().Handle());
    }
}

bool WindowControlPeer::Enabled() const {
    return ::IsWindowEnabled(Handle()) != FALSE;
}

void WindowControlPeer::SetEnabled(bool enabled) {
    ::EnableWindow(Handle(), enabled ? TRUE : FALSE);
}

void WindowControlPeer::SetFont(const TFont& font) {
    ::SendMessageA(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(font)), TRUE);
}

void WindowControlPeer::SetCursor(TCursor cursor) {
    cursor_ = CursorFor(cursor);
}

void WindowControlPeer::SetHint(const std::string& hint) {
    TControlPeer::SetHint(hint);
    if (parent_.Form != nullptr) {
        parent_.Form->Tips().SetWindowTip(Handle(), hint);
    }
}

void WindowControlPeer::Invalidate() {
    ::InvalidateRect(Handle(), nullptr, TRUE);
}
