#pragma once

#include "platform/win32/WinApi.h"

// The 3D edges of the classic controls, drawn as solid one-pixel fills in the desktop's
// 3D colours.

// One ring per pixel of `width`, from the outside in: `topLeft` along the top row and the
// left column, `bottomRight` along the right column and the bottom row, which also take the
// top-right and bottom-left corners. `rect` shrinks by the rings drawn.
void DrawBevel(HDC dc, RECT& rect, COLORREF topLeft, COLORREF bottomRight, int width);

// A two-pixel edge: the outer ring's colours, then the inner ring's.
struct EdgeColors {
    COLORREF OuterTopLeft;
    COLORREF OuterBottomRight;
    COLORREF InnerTopLeft;
    COLORREF InnerBottomRight;
};

void DrawEdgeRings(HDC dc, RECT& rect, const EdgeColors& colors);

// Around a single-border panel, as around an edit box: shadow then dark shadow above and to
// the left, highlight then light below and to the right.
EdgeColors SunkenEdge();
// Around a button face: raised, or sunken while the button is down.
EdgeColors ButtonEdge(bool down);

void FillSolid(HDC dc, const RECT& rect, COLORREF color);
