#include "platform/win32/WindowedPeer.h"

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
        // The program's handlers behind a command report their own errors (HandlerGuard.h).
        if (WindowedPeer* peer = WindowedPeer::From(child)) {
            peer->OnCommand(HIWORD(wParam));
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

namespace {

constexpr int BandRows = 64;

} // namespace

void PaintWithControls(
    HWND window, GraphicLayer& graphics,
    const std::function<void(HDC dc, const RECT& client, const RECT& exposed)>& face) {
    PAINTSTRUCT paint;
    HDC screen = ::BeginPaint(window, &paint);
    RECT client;
    ::GetClientRect(window, &client);
    const RECT exposed = paint.rcPaint;
    // The exposed area is composed in bands of a few rows, one after the other in one small
    // surface, each copied to the screen whole: nothing shows half-painted, and a small
    // surface costs far less to get than one of the window's size, whose memory would be
    // touched for the first time by every first paint.
    const int rows = std::min<int>(BandRows, exposed.bottom - exposed.top);
    MemoryDC buffer(screen, exposed.right - exposed.left, rows);
    if (!buffer.Valid()) {
        face(screen, client, exposed);
        graphics.Paint(screen, exposed);
        ::EndPaint(window, &paint);
        return;
    }
    HDC dc = buffer.Get();
    for (int top = exposed.top; top < exposed.bottom; top += rows) {
        const RECT band{exposed.left, top, exposed.right,
                        std::min<int>(top + rows, exposed.bottom)};
        // The band's top left corner lies at the surface's.
        ::SetViewportOrgEx(dc, -band.left, -band.top, nullptr);
        face(dc, client, band);
        graphics.Paint(dc, band);
        buffer.CopyTo(screen, band);
    }
    ::EndPaint(window, &paint);
}
