#include "platform/qt/SpeedButtonWidget.h"

#include "platform/qt/Edges.h"

#include <QPainter>

SpeedButtonWidget::SpeedButtonWidget(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void SpeedButtonWidget::SetGlyph(const QImage& glyph) {
    if (glyph.isNull()) {
        glyph_ = QImage();
    } else {
        // Premultiplied, the form the painter draws without converting it first.
        glyph_ = glyph.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QRgb transparent = glyph_.pixel(0, glyph_.height() - 1);
        for (int y = 0; y < glyph_.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(glyph_.scanLine(y));
            for (int x = 0; x < glyph_.width(); ++x) {
                if (row[x] == transparent) {
                    row[x] = qRgba(0, 0, 0, 0);
                }
            }
        }
    }
    update();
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
    painter.drawImage(face.left() + shift, top + shift, glyph_);
}
