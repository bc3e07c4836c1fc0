#pragma once

// The classic controls' 3D edges (platform/Bevels.h) for the Qt styles of the native
// controls, drawn with a painter in a palette's colours.

#include <QColor>
#include <QRect>

class QPainter;
class QPalette;

// A ring per pixel of `width` (see DrawBevel in platform/Bevels.h); `rect` shrinks by the
// rings drawn.
void DrawBevel(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight,
               int width);

// A two-pixel edge: the outer ring's colours, then the inner ring's.
struct EdgeColours {
    QColor OuterTopLeft;
    QColor OuterBottomRight;
    QColor InnerTopLeft;
    QColor InnerBottomRight;
};

void DrawEdge(QPainter& painter, QRect& rect, const EdgeColours& colours);

// Around an edit box or a single-border panel (SunkenEdge), in the palette's colours.
EdgeColours SunkenEdge(const QPalette& palette);
// Around a button face: raised, or sunken while the button is down (ButtonEdge).
EdgeColours ButtonEdge(const QPalette& palette, bool down);
