#include "platform/qt/SpeedButtonWidget.h"

#include "platform/TSpeedButton.h"
#include "platform/qt/BitmapImage.h"
#include "platform/qt/Edges.h"

#include <QPainter>

SpeedButtonWidget::SpeedButtonWidget(QWidget* parent, TSpeedButton* owner)
    : QAbstractButton(parent), owner_(owner) {
    setFocusPolicy(Qt::NoFocus);
}

namespace {

// Premultiplied, the form the painter draws without converting it first, with the colour of
// the bottom-left pixel made transparent.
QImage WithTransparentCorner(const QImage& glyph) {
    if (glyph.isNull()) {
        return {};
    }
    QImage image = glyph.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] == transparent) {
                row[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return image;
}

} // namespace

void SpeedButtonWidget::SetGlyph(const QImage& glyph, std::int64_t key) {
    glyph_ = WithTransparentCorner(glyph);
    glyphKey_ = key;
    LargeGlyphChanged();
}

void SpeedButtonWidget::LargeGlyphChanged() {
    scaled_ = QImage();
    update();
}

// Scaled down with smoothing over the premultiplied pixels, so the transparent corner blends
// into the face instead of leaving a magenta fringe.
const QImage& SpeedButtonWidget::ScaledLargeGlyph() {
    const qreal ratio = devicePixelRatioF();
    if (!owner_ || glyph_.isNull()) {
        scaled_ = QImage();
    } else if (scaled_.isNull() || scaled_.devicePixelRatio() != ratio) {
        scaled_ = QImage();
        const TBitmap* glyph = owner_->LargeGlyphToDraw();
        if (!glyph) {
            return scaled_;
        }
        QImage large = WithTransparentCorner(Image(*glyph));
        const QSize device(qRound(glyph_.width() * ratio), qRound(glyph_.height() * ratio));
        if (!large.isNull() && !device.isEmpty()) {
            scaled_ = large.size() == device
                          ? std::move(large)
                          : large.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        if (scaled_.isNull()) { // nothing to draw, or out of memory: the glyph itself will do
            owner_->LargeGlyphUnusable();
            return scaled_;
        }
        scaled_.setDevicePixelRatio(ratio);
    }
    return scaled_;
}

void SpeedButtonWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool down = isDown();
    QRect face = rect();
    DrawEdge(painter, face, ButtonEdge(palette(), down));
    painter.fillRect(face, palette().color(QPalette::Button));
    PaintGlyph(painter, face, down);
}

void SpeedButtonWidget::PaintGlyph(QPainter& painter, const QRect& face, bool down) {
    if (glyph_.isNull()) {
        return;
    }
    const int shift = down ? 1 : 0;
    const int top = face.top() + (face.height() - glyph_.height()) / 2;
    painter.setClipRect(face);
    if (devicePixelRatioF() > 1) {
        const QImage& large = ScaledLargeGlyph();
        if (!large.isNull()) {
            painter.drawImage(QPointF(face.left() + shift, top + shift), large);
            return;
        }
    }
    painter.drawImage(face.left() + shift, top + shift, glyph_);
}
