#include "platform/qt/GradientWidget.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstddef>

namespace {

QRgb StartRgb(TStartColor color) {
    switch (color) {
    case TStartColor::scAqua:
        return qRgb(0, 255, 255);
    case TStartColor::scBlue:
        return qRgb(0, 0, 255);
    case TStartColor::scFuchsia:
        return qRgb(255, 0, 255);
    case TStartColor::scLime:
        return qRgb(0, 255, 0);
    case TStartColor::scRed:
        return qRgb(255, 0, 0);
    case TStartColor::scWhite:
        return qRgb(255, 255, 255);
    case TStartColor::scYellow:
        return qRgb(255, 255, 0);
    }
    return qRgb(0, 255, 0);
}

QRgb EndRgb(TEndColor color) {
    return color == TEndColor::ecWhite ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
}

int Step(int from, int to, int i) {
    return from + (to - from) * i / (GradientWidget::kColorCount - 1);
}

} // namespace

GradientWidget::GradientWidget(QWidget* parent) : QWidget(parent) {
    // The bands cover every pixel, so nothing behind the control needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientWidget::SetStyle(TGradientStyle style) {
    style_ = style;
    SettingChanged();
}

void GradientWidget::SetStartColor(TStartColor color) {
    startColor_ = color;
    SettingChanged();
}

void GradientWidget::SetEndColor(TEndColor color) {
    endColor_ = color;
    SettingChanged();
}

void GradientWidget::SetDirection(TGradientDirection direction) {
    direction_ = direction;
    SettingChanged();
}

void GradientWidget::SetStepWidth(int stepWidth) {
    stepWidth_ = stepWidth;
    SettingChanged();
}

void GradientWidget::SetBuffered(bool buffered) {
    buffered_ = buffered;
    SettingChanged();
}

GradientWidget::ColorTable GradientWidget::Colors() const {
    const QRgb from = StartRgb(startColor_);
    const QRgb to = EndRgb(endColor_);
    ColorTable table{};
    for (int i = 0; i < kColorCount; ++i) {
        table[static_cast<std::size_t>(i)] =
            qRgb(Step(qRed(from), qRed(to), i), Step(qGreen(from), qGreen(to), i),
                 Step(qBlue(from), qBlue(to), i));
    }
    return table;
}

// 256 bands, each Trunc(extent / 255 + 1) rows (or columns) thick, painted in table order so
// that each one covers the start of the one before. Band 0 starts at 0 and band i at
// Trunc((i - 1) * extent / 255), with the quotient held in single precision: the bands
// overlap, band 0 is hidden under band 1, and the first entry never shows.
//
// The bands are laid down on one line of colours across the extent (a column for the
// vertical style, a row for the horizontal one), which every paint spreads over the whole
// control. A buffer of one line holds the same picture as one of the control's size, without
// filling and copying a whole screen's worth of pixels at start-up.
QImage GradientWidget::Render() const {
    const bool vertical = style_ == TGradientStyle::gsVertical;
    const int extent = vertical ? height() : width();
    if (extent <= 0 || width() <= 0 || height() <= 0) {
        return QImage();
    }
    QImage line = vertical ? QImage(1, extent, QImage::Format_RGB32)
                           : QImage(extent, 1, QImage::Format_RGB32);
    line.fill(EndRgb(endColor_));
    const ColorTable colors = Colors();
    const float quotient = static_cast<float>(extent) / 255.0f;
    const int thickness = static_cast<int>(quotient + 1.0f);
    for (int i = 0; i < kColorCount; ++i) {
        const int start = i == 0 ? 0 : static_cast<int>(static_cast<float>(i - 1) * quotient);
        for (int at = start; at < std::min(start + thickness, extent); ++at) {
            line.setPixel(vertical ? 0 : at, vertical ? at : 0,
                          colors[static_cast<std::size_t>(i)]);
        }
    }
    if (direction_ == TGradientDirection::gdUpLeft) {
        line.mirror(!vertical, vertical);
    }
    return line;
}

void GradientWidget::SettingChanged() {
    buffer_ = QImage();
    update();
}

void GradientWidget::resizeEvent(QResizeEvent*) {
    buffer_ = QImage();
}

// The exposed area is filled line by line (rows, or columns for the horizontal style) with
// solid fills. A stretched drawImage would give the same pixels, but Qt hands large
// stretches to a pool of threads that it starts for the first one, which costs more than the
// whole fill.
void GradientWidget::paintEvent(QPaintEvent* event) {
    if (buffer_.isNull() || !buffered_) {
        buffer_ = Render();
    }
    if (buffer_.isNull()) {
        return;
    }
    QPainter painter(this);
    const QRect area = event->rect() & rect();
    const bool vertical = style_ == TGradientStyle::gsVertical;
    const int first = vertical ? area.top() : area.left();
    const int last = vertical ? area.bottom() : area.right();
    const auto colourAt = [&](int at) {
        return vertical ? buffer_.pixel(0, at) : buffer_.pixel(at, 0);
    };
    // Neighbouring lines of the same colour (a band is one or two lines thick) in one fill.
    for (int start = first; start <= last;) {
        const QRgb colour = colourAt(start);
        int end = start + 1;
        while (end <= last && colourAt(end) == colour) {
            ++end;
        }
        const QRect lines = vertical ? QRect(area.left(), start, area.width(), end - start)
                                     : QRect(start, area.top(), end - start, area.height());
        painter.fillRect(lines, QColor(colour));
        start = end;
    }
}
