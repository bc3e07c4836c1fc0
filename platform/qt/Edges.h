#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QPalette;

// The 3D edges of the classic controls, drawn as solid one-pixel fills.

// One ring per pixel of `width`, from the outside in: `topLeft` along the top row and the
// left column, `bottomRight` along the right column and the bottom row, which also take the
// top-right and bottom-left corners. `rect` shrinks by the rings drawn.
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

// Around an edit box or a single-border panel: dark then shadow above and to the left, light
// then midlight below and to the right.
EdgeColours SunkenEdge(const QPalette& palette);
// Around a button face: raised, or sunken while the button is down.
EdgeColours ButtonEdge(const QPalette& palette, bool down);
