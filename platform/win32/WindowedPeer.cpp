#include "platform/win32/WindowedPeer.h"

#include "platform/win32/ErrorBox.h"
#include "platform/win32/MemoryDC.h"

#include <unordered_map>

namespace {

// Each window's peer. A window property would do, but under Wine every GetProp is a call to
// its server, and the peer is looked up for nearly every message. The windows live on the
// program's one thread.
std::unordered_map<HWND, WindowedPeer*>& Peers() {
    static std::unordered_map<HWND, WindowedPeer*> peers;
    return peers;
}

} // namespace

WindowedPeer::~WindowedPeer() {
    if (handle_ != nullptr) {
        Peers().erase(handle_);
        if (::IsWindow(handle_)) {
            ::DestroyWindow(handle_);
        }
    }
}

void WindowedPeer::Attach(HWND window) {
    handle_ = window;
    if (window != nullptr) {
        Peers()[window] = this;
    }
}

WindowedPeer* WindowedPeer::From(HWND window) {
    const auto found = Peers().find(window);
    return found != Peers().end() ? found->second : nullptr;
}

bool ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    HWND child = reinterpret_cast<HWND>(lParam);
    switch (message) {
    case WM_COMMAND:
        // lParam 0 is a menu or an accelerator (such as IDCANCEL for Escape): nothing here.
        if (WindowedPeer* peer = WindowedPeer::From(child)) {
            RunGuarded([&] { peer->OnCommand(HIWORD(wParam)); });
        }
        result = 0;
        return true;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (WindowedPeer* peer = WindowedPeer::From(child)) {
            HBRUSH brush = peer->OnControlColor(reinterpret_cast<HDC>(wParam));
            if (brush != nullptr) {
                result = reinterpret_cast<LRESULT>(brush);
                return true;
            }
        }
        return false;
    default:
        return false;
    }
}

bool PassToControls(GraphicLayer& graphics, UINT message, WPARAM wParam, LPARAM lParam,
                    LRESULT& result) {
    return ReflectToChild(message, wParam, lParam, result) ||
           graphics.OnMouseMessage(message, wParam, lParam, result);
}

void PaintWithControls(
    HWND window, GraphicLayer& graphics,
    const std::function<void(HDC dc, const RECT& client, const RECT& exposed)>& face) {
    PAINTSTRUCT paint;
    HDC screen = ::BeginPaint(window, &paint);
    RECT client;
    ::GetClientRect(window, &client);
    MemoryDC buffer(screen, client.right, client.bottom);
    HDC dc = buffer.Valid() ? buffer.Get() : screen;
    face(dc, client, paint.rcPaint);
    graphics.Paint(dc, paint.rcPaint);
    if (buffer.Valid()) {
        buffer.CopyTo(screen, paint.rcPaint);
    }
    ::EndPaint(window, &paint);
}
