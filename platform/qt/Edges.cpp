#include "platform/qt/Edges.h"

#include <QPainter>
#include <QPalette>

void DrawBevel(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight,
               int width) {
    for (int i = 0; i < width && rect.width() > 0 && rect.height() > 0; ++i) {
        painter.fillRect(rect.left(), rect.top(), rect.width() - 1, 1, topLeft);
        painter.fillRect(rect.left(), rect.top(), 1, rect.height() - 1, topLeft);
        painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
        painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
}

void DrawEdge(QPainter& painter, QRect& rect, const EdgeColours& colours) {
    DrawBevel(painter, rect, colours.OuterTopLeft, colours.OuterBottomRight, 1);
    DrawBevel(painter, rect, colours.InnerTopLeft, colours.InnerBottomRight, 1);
}

EdgeColours SunkenEdge(const QPalette& palette) {
    return {palette.color(QPalette::Dark), palette.color(QPalette::Light),
            palette.color(QPalette::Shadow), palette.color(QPalette::Midlight)};
}

EdgeColours ButtonEdge(const QPalette& palette, bool down) {
    if (down) {
        return {palette.color(QPalette::Shadow), palette.color(QPalette::Light),
                palette.color(QPalette::Dark), palette.color(QPalette::Button)};
    }
    return {palette.color(QPalette::Light), palette.color(QPalette::Shadow),
            palette.color(QPalette::Button), palette.color(QPalette::Dark)};
}
