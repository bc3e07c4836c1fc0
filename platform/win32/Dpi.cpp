#include "platform/win32/Dpi.h"

#include "platform/win32/SystemLibrary.h"

namespace {

// The per-monitor calls are missing from the Windows versions the design runs on, so they
// are looked up when first needed; their types are spelled out here for the same reason.
using GetDpiForWindowCall = UINT WINAPI(HWND);
using AdjustForDpiCall = BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT);

int SystemDpi() {
    static const int dpi = [] {
        HDC screen = ::GetDC(nullptr);
        const int value = screen != nullptr ? ::GetDeviceCaps(screen, LOGPIXELSX) : DesignDpi;
        if (screen != nullptr) {
            ::ReleaseDC(nullptr, screen);
        }
        return value > 0 ? value : DesignDpi;
    }();
    return dpi;
}

} // namespace

int DpiOf(HWND window) {
    static auto* const forWindow =
        SystemFunction<GetDpiForWindowCall>("user32.dll", "GetDpiForWindow");
    if (window != nullptr && forWindow != nullptr) {
        const UINT dpi = forWindow(window);
        if (dpi > 0) {
            return static_cast<int>(dpi);
        }
    }
    return SystemDpi();
}

void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi) {
    static auto* const forDpi =
        SystemFunction<AdjustForDpiCall>("user32.dll", "AdjustWindowRectExForDpi");
    if (forDpi == nullptr || !forDpi(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi))) {
        ::AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    }
}
