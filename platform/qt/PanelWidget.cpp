#include "platform/qt/PanelWidget.h"

#include "platform/qt/Edges.h"

#include <QPainter>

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
        DrawBevel(painter, rect, shadow, light, BevelWidth);
    } else {
        DrawBevel(painter, rect, light, shadow, BevelWidth);
    }
}

void PanelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect area = rect();
    if (BorderStyle == bsSingle) {
        DrawEdge(painter, area, SunkenEdge(palette()));
    }
    PaintBevel(painter, area, BevelOuter);
    PaintBevel(painter, area, BevelInner);
    painter.fillRect(area, palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, Caption);
}
