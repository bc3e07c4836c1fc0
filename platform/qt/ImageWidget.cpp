#include "platform/qt/ImageWidget.h"

#include "platform/Exception.h"
#include "platform/TApplication.h"
#include "platform/TCanvas.h"
#include "platform/TPicture.h"

#include <QMouseEvent>
#include <QPainter>

void ImageWidget::PictureChanged(const TGraphic* graphic, bool opaque) {
    if (graphic != graphic_) {
        graphic_ = graphic;
        failed_ = false;
    }
    opaque_ = opaque;
    setAttribute(Qt::WA_OpaquePaintEvent, opaque_ && !failed_);
    update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintPicture(painter);
}

// A picture that cannot be drawn must not end the program: the error is reported once and
// the control stops counting as opaque, so that what lies beneath shows instead.
void ImageWidget::PaintPicture(QPainter& painter) {
    TGraphic* graphic = Picture ? Picture->Graphic() : nullptr;
    if (!graphic) {
        return;
    }
    TCanvas canvas(painter);
    try {
        canvas.StretchDraw(TRect{0, 0, Picture->Width(), Picture->Height()}, graphic);
    } catch (const Exception& error) {
        if (!failed_) {
            failed_ = true;
            setAttribute(Qt::WA_OpaquePaintEvent, false);
            update();
            Application->ShowException(error);
        }
    }
}

void ImageWidget::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

// A click is a left press and release on the control, as with push buttons.
void ImageWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && OnClick) {
        OnClick();
    }
}
