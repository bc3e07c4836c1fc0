#include "platform/PanelWidget.h"

#include <QPainter>
#include <qdrawutil.h>

namespace {

constexpr int BorderWidth = 2;

// One bevel ring per pixel of width: the top row and left column in `top`, the right column
// and bottom row in `bottom` (which also takes the top-right corner), then one pixel inwards.
void Frame3D(QPainter& painter, QRect& rect, const QColor& top, const QColor& bottom, int width) {
    for (int i = 0; i < width && rect.width() > 0 && rect.height() > 0; ++i) {
        const int left = rect.left();
        const int right = rect.right();
        const int upper = rect.top();
        const int lower = rect.bottom();
        painter.setPen(top);
        painter.drawLine(left, lower, left, upper);
        painter.drawLine(left, upper, right - 1, upper);
        painter.setPen(bottom);
        painter.drawLine(right, upper, right, lower);
        painter.drawLine(right, lower, left, lower);
        rect.adjust(1, 1, -1, -1);
    }
}

} // namespace

PanelWidget::PanelWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PanelWidget::PaintBevel(QPainter& painter, QRect& rect, TBevelCut cut) const {
    if (cut == bvNone) {
        return;
    }
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    // bvSpace is painted like a raised bevel.
    if (cut == bvLowered) {
        Frame3D(painter, rect, shadow, light, BevelWidth);
    } else {
        Frame3D(painter, rect, light, shadow, BevelWidth);
    }
}

void PanelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect area = rect();
    if (BorderStyle == bsSingle) {
        qDrawWinPanel(&painter, area, palette(), true);
        area.adjust(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
    }
    PaintBevel(painter, area, BevelOuter);
    PaintBevel(painter, area, BevelInner);
    painter.fillRect(area, palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, Caption);
}
