#pragma once

#include "platform/win32/GraphicLayer.h"

#include "platform/win32/WinApi.h"

#include <functional>

// What a control with a window of its own (edit box, button, check box) answers when
// its parent passes on the notifications Windows sends to the parent: WM_COMMAND and the
// WM_CTLCOLOR* messages. Each window is registered with its peer while both live.
class WindowedPeer {
public:
    virtual ~WindowedPeer();
    WindowedPeer() = default;
    WindowedPeer(const WindowedPeer&) = delete;
    WindowedPeer& operator=(const WindowedPeer&) = delete;

    HWND Handle() const { return handle_; }

    // A notification code of WM_COMMAND, such as BN_CLICKED.
    virtual void OnCommand(WORD /*notification*/) {}
    // The brush to paint the control's background with, after setting the colours on `dc`;
    // 0 leaves the colours to the system.
    virtual HBRUSH OnControlColor(HDC /*dc*/) { return nullptr; }

    static WindowedPeer* From(HWND window);

protected:
    // Ties the peer to its window; the window is destroyed with the peer.
    void Attach(HWND window);

private:
    HWND handle_ = nullptr;
};

// Passes WM_COMMAND and WM_CTLCOLOR* from a parent's window procedure to the peer of the
// child that sent them; true when the message was one of those and `result` holds the answer.
bool ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// What the window procedure of a window holding controls (a form) hands on before
// anything else: its child windows' notifications to their peers (ReflectToChild) and the
// mouse to its graphic controls. True when one of them took the message; `result` holds the
// answer.
bool PassToControls(GraphicLayer& graphics, UINT message, WPARAM wParam, LPARAM lParam,
                    LRESULT& result);

// WM_PAINT of a window holding graphic controls, off-screen so that nothing flickers: `face`
// paints the window's own face (given the client area and the part of it being painted),
// the graphic controls go over it, and each band of the exposed part is copied to the
// screen whole.
void PaintWithControls(
    HWND window, GraphicLayer& graphics,
    const std::function<void(HDC dc, const RECT& client, const RECT& exposed)>& face);

// The window procedure of a window class whose windows each belong to an object of class
// Owner, the one handed to CreateWindowExW as its last argument (a Unicode window class). From
// WM_NCCREATE on the window carries the object (GWLP_USERDATA, Owner::window_ set) and every
// message goes to Owner::OnMessage, until the object lets go of the window by clearing
// GWLP_USERDATA.
template <class Owner>
LRESULT CALLBACK OwnedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* owner = static_cast<Owner*>(create->lpCreateParams);
        owner->window_ = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    }
    auto* owner = reinterpret_cast<Owner*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (owner == nullptr || owner->window_ != window) {
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
    return owner->OnMessage(message, wParam, lParam);
}
