/*
 * Paints a button as a push-button frame, sunken while held down, and passes the area inside its
 * 2-pixel frame to PaintGlyph.
 */
#include "platform/SpeedButtonWidget.h"

#include <QPainter>
#include <qdrawutil.h>

namespace {
constexpr int FrameWidth = 2;
}

SpeedButtonWidget::SpeedButtonWidget(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void SpeedButtonWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool down = isDown();
    const QBrush face = palette().brush(QPalette::Button);
    qDrawWinButton(&painter, rect(), palette(), down, &face);
    // Example: a 24×24 button gives a 20×20 face starting at (2, 2).
    PaintGlyph(painter, rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth), down);
}

void SpeedButtonWidget::PaintGlyph(QPainter&, const QRect&, bool) {}
