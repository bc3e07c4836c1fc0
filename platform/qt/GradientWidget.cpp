#include "platform/qt/GradientWidget.h"

#include <QColor>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstddef>

namespace {

QRgb ToQRgb(std::uint32_t rgb) {
    return qRgb(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>(rgb & 0xFF));
}

} // namespace

GradientWidget::GradientWidget(QWidget* parent) : QWidget(parent) {
    // The bands cover every pixel, so nothing behind the control needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientWidget::SetStyle(TGradientStyle style) {
    settings_.Style = style;
    SettingChanged();
}

void GradientWidget::SetStartColor(TStartColor color) {
    settings_.Start = color;
    SettingChanged();
}

void GradientWidget::SetEndColor(TEndColor color) {
    settings_.End = color;
    SettingChanged();
}

void GradientWidget::SetDirection(TGradientDirection direction) {
    settings_.Direction = direction;
    SettingChanged();
}

void GradientWidget::SetStepWidth(int stepWidth) {
    settings_.StepWidth = stepWidth;
    SettingChanged();
}

void GradientWidget::SetBuffered(bool buffered) {
    settings_.Buffered = buffered;
    SettingChanged();
}

GradientWidget::ColorTable GradientWidget::Colors() const {
    const auto colors = GradientColors(settings_.Start, settings_.End);
    ColorTable table{};
    for (std::size_t i = 0; i < colors.size(); ++i) {
        table[i] = ToQRgb(colors[i]);
    }
    return table;
}

void GradientWidget::SettingChanged() {
    lines_.clear();
    update();
}

// The exposed area is filled line by line (rows, or columns for the horizontal style) with
// solid fills. A stretched drawImage of one line would give the same pixels, but Qt hands
// large stretches to a pool of threads that it starts for the first one, which costs more
// than the whole fill.
void GradientWidget::paintEvent(QPaintEvent* event) {
    const bool vertical = settings_.Style == TGradientStyle::gsVertical;
    // Worked out again for a new size too: the fills below index the line by position.
    const int extent = std::max(0, vertical ? height() : width());
    if (!settings_.Buffered || lines_.size() != static_cast<std::size_t>(extent)) {
        lines_ = GradientLines(extent, settings_.Start, settings_.End, settings_.Direction);
    }
    const QRect area = event->rect() & rect();
    if (lines_.empty() || area.isEmpty()) {
        return;
    }
    QPainter painter(this);
    const int first = vertical ? area.top() : area.left();
    const int last = vertical ? area.bottom() : area.right();
    const auto colorAt = [&](int at) { return lines_[static_cast<std::size_t>(at)]; };
    // Neighbouring lines of the same colour (a band is one or two lines thick) in one fill.
    for (int start = first; start <= last;) {
        const std::uint32_t color = colorAt(start);
        int end = start + 1;
        while (end <= last && colorAt(end) == color) {
            ++end;
        }
        const QRect lines = vertical ? QRect(area.left(), start, area.width(), end - start)
                                     : QRect(start, area.top(), end - start, area.height());
        painter.fillRect(lines, QColor(ToQRgb(color)));
        start = end;
    }
}
