/*
 * Lets Qt styles draw the platform's classic bevels and edges. Each call turns its QColors into
 * TColors and its QRect into a TRect, draws on a TCanvas over the painter, and copies the shrunken
 * rectangle back. The palette variants resolve the platform's edge colours, which may be system
 * colours, into QColors by way of a painterless QtCanvasPeer.
 */
#include "platform/qt/Edges.h"

#include "platform/Bevels.h"
#include "platform/qt/CanvasPeer.h"

#include <QPainter>
#include <QPalette>

namespace {

TColor ToTColor(const QColor& color) {
    // Only red, green and blue are carried over, so alpha is lost.
    return RGBToColor(color.red(), color.green(), color.blue());
}

EdgeColours InPalette(const TEdgeColors& colors, const QPalette& palette) {
    // Made only to resolve colours from palette; with no painter it paints nothing.
    const QtCanvasPeer resolver(nullptr, palette, QRect(), 1);
    return {resolver.Resolve(colors.OuterTopLeft), resolver.Resolve(colors.OuterBottomRight),
            resolver.Resolve(colors.InnerTopLeft), resolver.Resolve(colors.InnerBottomRight)};
}

// Draws with draw on a canvas over painter, the rectangle going in and out as a TRect.
template <class Draw> void OnCanvas(QPainter& painter, QRect& rect, Draw draw) {
    TCanvas canvas = CanvasOn(painter);
    // TRect's right and bottom lie one past the last pixel: QRect(2, 3, 10, 5) becomes {2, 3, 12,
    // 8}.
    TRect area{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    draw(canvas, area);
    // Turns back into a width and height, since QRect's right() would be one less than Right.
    rect = QRect(area.Left, area.Top, area.Width(), area.Height());
}

} // namespace

void DrawBevel(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight,
               int width) {
    OnCanvas(painter, rect, [&](TCanvas& canvas, TRect& area) {
        DrawBevel(canvas, area, ToTColor(topLeft), ToTColor(bottomRight), width);
    });
}

void DrawEdge(QPainter& painter, QRect& rect, const EdgeColours& colours) {
    const TEdgeColors colors{ToTColor(colours.OuterTopLeft), ToTColor(colours.OuterBottomRight),
                             ToTColor(colours.InnerTopLeft), ToTColor(colours.InnerBottomRight)};
    OnCanvas(painter, rect, [&](TCanvas& canvas, TRect& area) { DrawEdge(canvas, area, colors); });
}

EdgeColours SunkenEdge(const QPalette& palette) {
    // The no-argument SunkenEdge gives the platform's colours, which are then resolved in this
    // palette.
    return InPalette(SunkenEdge(), palette);
}

EdgeColours ButtonEdge(const QPalette& palette, bool down) {
    return InPalette(ButtonEdge(down), palette);
}
