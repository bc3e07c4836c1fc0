#include "platform/qt/ImageWidget.h"

#include "platform/TImage.h"
#include "platform/qt/CanvasPeer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <optional>

void ImageWidget::Redraw(bool largeChanged) {
    if (largeChanged) {
        scaled_ = QImage();
    }
    setAttribute(Qt::WA_OpaquePaintEvent, owner_.Opaque());
    update();
}

void ImageWidget::paintEvent(QPaintEvent* event) {
    if (devicePixelRatioF() > 1) {
        QPainter painter(this);
        if (PaintLargePicture(painter)) {
            return;
        }
    }
    Painted<QWidget>::paintEvent(event);
}

// The large picture is drawn at its own size into an image of its own, through its class's
// Draw like any picture (which decodes it the first time), and that image is scaled down
// with smoothing to the device's pixels: at 200 % it is copied pixel for pixel, at 150 % each
// device pixel averages the large pixels it covers.
bool ImageWidget::PaintLargePicture(QPainter& painter) {
    const qreal ratio = devicePixelRatioF();
    if (scaled_.isNull() || scaled_.devicePixelRatio() != ratio) {
        scaled_ = QImage();
        QImage full;
        std::optional<QPainter> onFull;
        const bool drawn =
            owner_.DrawLargePicture([&](int width, int height) -> std::unique_ptr<TCanvasPeer> {
                full = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
                if (full.isNull()) { // out of memory: the picture itself will do
                    return nullptr;
                }
                full.fill(Qt::transparent);
                onFull.emplace(&full);
                return std::make_unique<QtCanvasPeer>(&*onFull, QApplication::palette(),
                                                      full.rect(), 1);
            });
        onFull.reset();
        if (!drawn) {
            return false;
        }
        const QSize device(qRound(owner_.Picture().Width() * ratio),
                           qRound(owner_.Picture().Height() * ratio));
        QImage scaled = full.size() == device
                            ? std::move(full)
                            : full.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (scaled.isNull()) {
            owner_.LargePictureUnusable();
            return false;
        }
        scaled.setDevicePixelRatio(ratio);
        scaled_ = std::move(scaled);
    }
    painter.drawImage(QPointF(0, 0), scaled_);
    return true;
}

void ImageWidget::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

// A click is a left press and release on the control, as with push buttons.
void ImageWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        owner_.Click();
    }
}
