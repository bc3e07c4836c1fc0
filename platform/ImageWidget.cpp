#include "platform/ImageWidget.h"

#include <QMouseEvent>
#include <QPainter>

void ImageWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintPicture(painter);
}

void ImageWidget::PaintPicture(QPainter&) {}

void ImageWidget::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

// A click is a left press and release on the control, as with the original's picture control.
void ImageWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && OnClick) {
        OnClick();
    }
}
