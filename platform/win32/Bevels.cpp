#include "platform/win32/Bevels.h"

void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
    // ExtTextOut with an opaque rectangle fills without making a brush.
    const COLORREF previous = ::SetBkColor(dc, color);
    ::ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    ::SetBkColor(dc, previous);
}

void DrawBevel(HDC dc, RECT& rect, COLORREF topLeft, COLORREF bottomRight, int width) {
    for (int i = 0; i < width && rect.right > rect.left && rect.bottom > rect.top; ++i) {
        FillSolid(dc, {rect.left, rect.top, rect.right - 1, rect.top + 1}, topLeft);
        FillSolid(dc, {rect.left, rect.top, rect.left + 1, rect.bottom - 1}, topLeft);
        FillSolid(dc, {rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
        FillSolid(dc, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
        ::InflateRect(&rect, -1, -1);
    }
}

void DrawEdgeRings(HDC dc, RECT& rect, const EdgeColors& colors) {
    DrawBevel(dc, rect, colors.OuterTopLeft, colors.OuterBottomRight, 1);
    DrawBevel(dc, rect, colors.InnerTopLeft, colors.InnerBottomRight, 1);
}

EdgeColors SunkenEdge() {
    return {::GetSysColor(COLOR_3DSHADOW), ::GetSysColor(COLOR_3DHILIGHT),
            ::GetSysColor(COLOR_3DDKSHADOW), ::GetSysColor(COLOR_3DLIGHT)};
}

EdgeColors ButtonEdge(bool down) {
    if (down) {
        return {::GetSysColor(COLOR_3DDKSHADOW), ::GetSysColor(COLOR_3DHILIGHT),
                ::GetSysColor(COLOR_3DSHADOW), ::GetSysColor(COLOR_3DFACE)};
    }
    return {::GetSysColor(COLOR_3DHILIGHT), ::GetSysColor(COLOR_3DDKSHADOW),
            ::GetSysColor(COLOR_3DFACE), ::GetSysColor(COLOR_3DSHADOW)};
}
