#pragma once

#include "platform/win32/WinApi.h"

// The design is laid out in pixels at 96 DPI; a window shows it at its monitor's DPI, every
// place, size and font height multiplied by DPI / 96.
constexpr int DesignDpi = 96;

// The DPI of the monitor a window is on, from Windows 10 1607's GetDpiForWindow where it is
// there; else, and for no window, the system's (the screen's LOGPIXELSX).
int DpiOf(HWND window);

// A design length at `dpi`, rounded to the nearest pixel; exact at 96 DPI.
inline int Scaled(int value, int dpi) {
    return dpi == DesignDpi ? value : ::MulDiv(value, dpi, DesignDpi);
}

// A design rectangle at `dpi`: each edge scaled, so that neighbours stay neighbours.
inline RECT Scaled(const RECT& rect, int dpi) {
    return {Scaled(rect.left, dpi), Scaled(rect.top, dpi), Scaled(rect.right, dpi),
            Scaled(rect.bottom, dpi)};
}

// AdjustWindowRectEx at `dpi`, with Windows 10's AdjustWindowRectExForDpi where it is there.
void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi);

// The message Windows 8.1 on sends a per-monitor aware window moved to a monitor of another
// DPI: the new DPI in wParam's words, the suggested window rectangle in lParam.
constexpr UINT WmDpiChanged = 0x02E0;
