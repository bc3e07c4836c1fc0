/*
 * Paints classic 3D borders as rings of one-pixel fills. DrawBevel draws the rings and shrinks the
 * caller's rect by one pixel per side for each ring, so DrawEdge and DrawPanelBevel, which only
 * pick the colours, leave rect as the area inside the border.
 */
#include "platform/Bevels.h"

#include "platform/TCanvas.h"

void DrawBevel(TCanvas& canvas, TRect& rect, TColor topLeft, TColor bottomRight, int width) {
    for (int i = 0; i < width && rect.Width() > 0 && rect.Height() > 0; ++i) {
        // The top row and left column stop one pixel short, so bottomRight takes the top-right and
        // bottom-left corners. A ring is skipped once rect has collapsed.
        canvas.FillRect({rect.Left, rect.Top, rect.Right - 1, rect.Top + 1}, topLeft);
        canvas.FillRect({rect.Left, rect.Top, rect.Left + 1, rect.Bottom - 1}, topLeft);
        canvas.FillRect({rect.Right - 1, rect.Top, rect.Right, rect.Bottom}, bottomRight);
        canvas.FillRect({rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, bottomRight);
        rect = {rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1};
    }
}

void DrawEdge(TCanvas& canvas, TRect& rect, const TEdgeColors& colors) {
    DrawBevel(canvas, rect, colors.OuterTopLeft, colors.OuterBottomRight, 1);
    // The outer ring goes first because the first call has already shrunk rect onto the inner
    // ring.
    DrawBevel(canvas, rect, colors.InnerTopLeft, colors.InnerBottomRight, 1);
}

TEdgeColors SunkenEdge() {
    return {clBtnShadow, clBtnHighlight, cl3DDkShadow, cl3DLight};
}

TEdgeColors ButtonEdge(bool down) {
    if (down) {
        return {cl3DDkShadow, clBtnHighlight, clBtnShadow, clBtnFace};
    }
    return {clBtnHighlight, cl3DDkShadow, clBtnFace, clBtnShadow};
}

void DrawPanelBevel(TCanvas& canvas, TRect& rect, TBevelCut cut, int width) {
    if (cut == bvNone) {
        return;
    }
    if (cut == bvLowered) {
        DrawBevel(canvas, rect, clBtnShadow, clBtnHighlight, width);
    } else {
        DrawBevel(canvas, rect, clBtnHighlight, clBtnShadow, width);
    }
}
