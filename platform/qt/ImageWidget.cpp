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

void ImageWidget::LargePictureChanged() {
    scaled_ = QImage();
    largeFailed_ = false;
    update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (devicePixelRatioF() > 1 && PaintLargePicture(painter)) {
        return;
    }
    PaintPicture(painter);
}

// The large picture is drawn at its own size into an image of its own, through its class's
// Draw like any picture (which decodes it the first time), and that image is scaled down
// with smoothing to the device's pixels: at 200 % it is copied pixel for pixel, at 150 % each
// device pixel averages the large pixels it covers.
bool ImageWidget::PaintLargePicture(QPainter& painter) {
    if (!LargePicture || largeFailed_ || !Picture || !Picture->Graphic()) {
        return false;
    }
    const qreal ratio = devicePixelRatioF();
    if (scaled_.isNull() || scaled_.devicePixelRatio() != ratio) {
        try {
            TPicture* large = LargePicture();
            TGraphic* graphic = large ? large->Graphic() : nullptr;
            const QSize device(qRound(Picture->Width() * ratio), qRound(Picture->Height() * ratio));
            if (!graphic || large->Width() <= 0 || large->Height() <= 0 || device.isEmpty()) {
                largeFailed_ = true;
                return false;
            }
            QImage full(large->Width(), large->Height(), QImage::Format_ARGB32_Premultiplied);
            if (full.isNull()) { // out of memory: the picture itself will do
                largeFailed_ = true;
                return false;
            }
            full.fill(Qt::transparent);
            {
                QPainter onFull(&full);
                TCanvas canvas(onFull);
                canvas.StretchDraw(TRect{0, 0, large->Width(), large->Height()}, graphic);
            }
            scaled_ = full.size() == device
                          ? std::move(full)
                          : full.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            if (scaled_.isNull()) {
                largeFailed_ = true;
                return false;
            }
            scaled_.setDevicePixelRatio(ratio);
        } catch (const Exception& error) {
            largeFailed_ = true;
            scaled_ = QImage();
            Application->ShowException(error);
            return false;
        }
    }
    painter.drawImage(QPointF(0, 0), scaled_);
    return true;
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
