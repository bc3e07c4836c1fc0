#include "platform/win32/WindowControlPeer.h"

#include "platform/win32/Accessibility.h"
#include "platform/win32/Dpi.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/FormPeer.h"
#include "platform/win32/WindowText.h"

// The window procedure is replaced in the classic way (GWLP_WNDPROC), which needs nothing of
// the common controls, so that their library is loaded only when the hints are made. The
// windows are Unicode ones and stay so: the wide calls set and call their procedures, or
// Windows would turn their texts and typed characters into the ANSI code page.
WindowControlPeer::WindowControlPeer(const ChildHost& parent)
    : NativePeer(parent.Container), parent_(parent),
      containerShowing_(parent.Container == nullptr || parent.Container->ControlsShowing()) {}

WindowControlPeer::~WindowControlPeer() {
    HWND window = Handle();
    UnregisterAccessible(window);
    if (window != nullptr && ::IsWindow(window) &&
        ::GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(SubclassProc)) {
        ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProc_));
    }
}

void WindowControlPeer::Attached(TControl& control) {
    RegisterAccessible(Handle(), control);
}

void WindowControlPeer::Adopt(HWND window) {
    Attach(window);
    if (window == nullptr) {
        return;
    }
    classProc_ = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
    SetFont(TFont{});
    if (!containerShowing_) {
        ::ShowWindow(window, SW_HIDE);
    }
}

LRESULT CALLBACK WindowControlPeer::SubclassProc(HWND window, UINT message, WPARAM wParam,
                                                 LPARAM lParam) {
    auto* self = static_cast<WindowControlPeer*>(WindowedPeer::From(window));
    if (self == nullptr) {
        // The peer is gone while the window is being destroyed, reached through a subclass
        // made after ours (a tooltip's): its class still gets the last messages.
        const auto classProc = reinterpret_cast<WNDPROC>(::GetClassLongPtrW(window, GCLP_WNDPROC));
        return ::CallWindowProcW(classProc, window, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (self->OnWindowMessage(message, wParam, lParam, result)) {
        return result;
    }
    return self->CallClassProc(message, wParam, lParam);
}

LRESULT WindowControlPeer::CallClassProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::CallWindowProcW(classProc_, Handle(), message, wParam, lParam);
}

bool WindowControlPeer::OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                        LRESULT& result) {
    if (message == WM_SETCURSOR && cursor_ != nullptr &&
        reinterpret_cast<HWND>(wParam) == Handle() && LOWORD(lParam) == HTCLIENT) {
        ::SetCursor(cursor_);
        result = TRUE;
        return true;
    }
    return message == WM_GETOBJECT && AnswerGetObject(Handle(), wParam, lParam, result);
}

void WindowControlPeer::SetBounds(const RECT& bounds) {
    bounds_ = bounds;
    ::MoveWindow(Handle(), bounds.left, bounds.top, bounds.right - bounds.left,
                 bounds.bottom - bounds.top, TRUE);
}

bool WindowControlPeer::Visible() const {
    return visible_;
}

void WindowControlPeer::SetVisible(bool visible) {
    visible_ = visible;
    ShowWhereSeen();
}

void WindowControlPeer::SetContainerShowing(bool showing) {
    containerShowing_ = showing;
    ShowWhereSeen();
}

// The window shows while the control is visible and the panel around it, if any, shows.
void WindowControlPeer::ShowWhereSeen() {
    const bool visible = visible_ && containerShowing_;
    if (visible == ((::GetWindowLongPtrW(Handle(), GWL_STYLE) & WS_VISIBLE) != 0)) {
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

// A window not yet on screen is painted whole when it appears: no repaint asked for now.
void WindowControlPeer::SetFont(const TFont& font) {
    font_ = font;
    ::SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(font, Dpi())),
                   ::IsWindowVisible(Handle()) ? TRUE : FALSE);
}

int WindowControlPeer::Dpi() const {
    return parent_.Form != nullptr ? parent_.Form->Dpi() : DpiOf(parent_.Window);
}

// The font first, so that a control that sizes itself to its text measures the new one.
void WindowControlPeer::DpiChanged() {
    SetFont(font_);
    NativePeer::DpiChanged();
}

void WindowControlPeer::SetCursor(TCursor cursor) {
    cursor_ = CursorFor(cursor);
}

void WindowControlPeer::SetHint(const std::string& hint) {
    NativePeer::SetHint(hint);
    if (parent_.Form != nullptr) {
        parent_.Form->Tips().SetWindowTip(Handle(), hint);
    }
}

void WindowControlPeer::Invalidate() {
    InvalidateShown(Handle(), nullptr, true);
}

void WindowControlPeer::SetFocus() {
    if (parent_.Form != nullptr) {
        parent_.Form->Window().Focus(Handle());
    } else {
        ::SetFocus(Handle());
    }
}

bool WindowControlPeer::Focused() const {
    return Handle() != nullptr && ::GetFocus() == Handle();
}
