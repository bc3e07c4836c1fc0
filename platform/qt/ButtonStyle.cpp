/*
 * Draws push buttons with a classic face by overriding four QProxyStyle hooks and passing every
 * other element to the wrapped style. For the bevel it draws a two-pixel edge, fills what lies
 * inside it, then asks subElementRect where the focus frame goes and paints it through
 * drawPrimitive. pixelMetric makes the caption shift one pixel while the button is down, and
 * subElementRect keeps the contents inside the edge.
 */
#include "platform/qt/ButtonStyle.h"

#include "platform/qt/Edges.h"

#include <QPainter>
#include <QStyleOption>

namespace {
constexpr int EdgeWidth = 2;
constexpr int FocusInset = 2; // between the edge and the focus frame
} // namespace

void ButtonStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    if (element != CE_PushButtonBevel) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // State_On covers a checked toggle button, which stays sunken like a pressed one.
    const bool down = option->state & (State_Sunken | State_On);
    QRect face = option->rect;
    // DrawEdge shrinks face by the rings it draws, so the fill covers only the inside.
    DrawEdge(*painter, face, ButtonEdge(option->palette, down));
    painter->fillRect(face, option->palette.color(QPalette::Button));
    if (option->state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Only the base QStyleOption part is copied, whatever the option's real type; the focus
        // option's own fields keep their defaults.
        focus.QStyleOption::operator=(*option);
        focus.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
        // Through proxy(), so that a style wrapping this one also gets to draw the frame.
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

void ButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Every other pixel, in the caption's colour.
    const QBrush dots(option->palette.color(QPalette::ButtonText), Qt::Dense4Pattern);
    const QRect r = option->rect;
    // QRect's bottom() and right() are the last pixels inside, so the four lines stay within r:
    // for r at (0, 0) of size 10 x 6 they are rows 0 and 5 and columns 0 and 9.
    painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), dots);
    painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dots);
    painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), dots);
    painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), dots);
}

int ButtonStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    switch (metric) {
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
        return 1;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QRect ButtonStyle::subElementRect(SubElement element, const QStyleOption* option,
                                  const QWidget* widget) const {
    // For a 75 x 23 button the focus frame is 67 x 15 at (4, 4), and the contents 71 x 19 at (2,
    // 2).
    const int inset = EdgeWidth + FocusInset;
    switch (element) {
    case SE_PushButtonFocusRect:
        return option->rect.adjusted(inset, inset, -inset, -inset);
    case SE_PushButtonContents:
        return option->rect.adjusted(EdgeWidth, EdgeWidth, -EdgeWidth, -EdgeWidth);
    default:
        return QProxyStyle::subElementRect(element, option, widget);
    }
}
