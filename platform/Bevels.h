#pragma once

#include "platform/PanelBevel.h"
#include "platform/TColor.h"
#include "platform/TRect.h"

class TCanvas;

// The 3D edges of the classic controls, drawn as solid one-pixel fills in the desktop's 3D
// colours.

// One ring per pixel of `width`, from the outside in: `topLeft` along the top row and the
// left column, `bottomRight` along the right column and the bottom row, which also take the
// top-right and bottom-left corners. `rect` shrinks by the rings drawn.
void DrawBevel(TCanvas& canvas, TRect& rect, TColor topLeft, TColor bottomRight, int width);

// A two-pixel edge: the outer ring's colours, then the inner ring's.
struct TEdgeColors {
    TColor OuterTopLeft;
    TColor OuterBottomRight;
    TColor InnerTopLeft;
    TColor InnerBottomRight;

    bool operator==(const TEdgeColors&) const = default;
};

void DrawEdge(TCanvas& canvas, TRect& rect, const TEdgeColors& colors);

// Around an edit box, a check box or a single-border panel: shadow then dark shadow above
// and to the left, highlight then light below and to the right.
TEdgeColors SunkenEdge();
// Around a button face: raised, or sunken while the button is down.
TEdgeColors ButtonEdge(bool down);

// A panel's bevel of `width` rings: highlight above and to the left and shadow below and to
// the right, the other way round for bvLowered; bvSpace is painted like bvRaised, bvNone
// not at all.
void DrawPanelBevel(TCanvas& canvas, TRect& rect, TBevelCut cut, int width);
