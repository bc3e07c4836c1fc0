#include "platform/TSRGradient.h"

#include "platform/GradientLines.h"
#include "platform/TCanvas.h"
#include "platform/TPixels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// The device line at which a design edge lies at `ratio`: the nearest, halves rounded up, as
// the Win32 canvas maps an edge. The allowance keeps a ratio that a double holds only
// nearly (110 / 96) from rounding an exact half down.
int DeviceEdge(int design, double ratio) {
    return static_cast<int>(std::floor(design * ratio + 0.5 + 1e-9));
}

} // namespace

void TSRGradient::SetStyle(TGradientStyle style) {
    ChangeSetting(style_, style);
}

void TSRGradient::SetStartColor(TStartColor color) {
    ChangeSetting(start_, color);
}

void TSRGradient::SetEndColor(TEndColor color) {
    ChangeSetting(end_, color);
}

void TSRGradient::SetDirection(TGradientDirection direction) {
    ChangeSetting(direction_, direction);
}

void TSRGradient::SetStepWidth(int stepWidth) {
    ChangeSetting(stepWidth_, stepWidth);
}

void TSRGradient::SetBuffered(bool buffered) {
    ChangeSetting(buffered_, buffered);
}

void TSRGradient::Paint(TCanvas& canvas) {
    const bool vertical = style_ == TGradientStyle::gsVertical;
    // The bands are laid over the device's lines: at a ratio of 1 those are the canvas's.
    const double ratio = canvas.DevicePixelRatio();
    const bool designLines = ratio == 1 || ratio <= 0;
    const int extent = std::max(0, vertical ? Height() : Width());
    const int lineCount = designLines ? extent : DeviceEdge(extent, ratio);
    // Worked out again for a new size or ratio too: the paint indexes the lines by position.
    if (!buffered_ || lines_.size() != static_cast<std::size_t>(lineCount)) {
        lines_ = GradientLines(lineCount, start_, end_, direction_);
        column_.reset();
    }
    const TRect clip = canvas.ClipBox();
    const TRect area{std::max(clip.Left, 0), std::max(clip.Top, 0), std::min(clip.Right, Width()),
                     std::min(clip.Bottom, Height())};
    if (lines_.empty() || area.Width() <= 0 || area.Height() <= 0) {
        return;
    }
    const int first = vertical ? area.Top : area.Left;
    const int stop = vertical ? area.Bottom : area.Right;
    if (!designLines) {
        PaintDeviceLines(canvas, area, DeviceEdge(first, ratio),
                         std::min(DeviceEdge(stop, ratio), lineCount));
        return;
    }
    const auto colorAt = [&](int at) { return lines_[static_cast<std::size_t>(at)]; };
    // Neighbouring lines of the same colour (a band is one or two lines thick) in one fill.
    for (int start = first; start < stop;) {
        const std::uint32_t color = colorAt(start);
        int end = start + 1;
        while (end < stop && colorAt(end) == color) {
            ++end;
        }
        canvas.FillRect(vertical ? TRect{area.Left, start, area.Right, end}
                                 : TRect{start, area.Top, end, area.Bottom},
                        color);
        start = end;
    }
}

// The canvas places only whole design pixels: the device's lines go as a picture one pixel
// across, which the canvas stretches over the area, line for line along the gradient.
void TSRGradient::PaintDeviceLines(TCanvas& canvas, const TRect& area, int first, int stop) {
    if (stop <= first) {
        return;
    }
    const bool vertical = style_ == TGradientStyle::gsVertical;
    const int count = stop - first;
    if (!column_ || columnFirst_ != first ||
        (vertical ? column_->Height() : column_->Width()) != count) {
        auto pixels = std::make_shared<TPixels>(vertical ? 1 : count, vertical ? count : 1, 32);
        for (int at = 0; at < count; ++at) {
            const std::uint32_t pixel = lines_[static_cast<std::size_t>(first + at)] | 0xFF000000u;
            std::memcpy(vertical ? pixels->Row(at) : pixels->Row(0) + 4 * at, &pixel, 4);
        }
        column_ = std::move(pixels);
        columnFirst_ = first;
    }
    canvas.StretchPixels(area, column_);
}
