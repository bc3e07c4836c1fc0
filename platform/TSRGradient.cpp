#include "platform/TSRGradient.h"

#include "platform/GradientLines.h"
#include "platform/TCanvas.h"

#include <algorithm>
#include <cstddef>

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
    // Worked out again for a new size too: the fills below index the lines by position.
    const int extent = std::max(0, vertical ? Height() : Width());
    if (!buffered_ || lines_.size() != static_cast<std::size_t>(extent)) {
        lines_ = GradientLines(extent, start_, end_, direction_);
    }
    const TRect clip = canvas.ClipBox();
    const TRect area{std::max(clip.Left, 0), std::max(clip.Top, 0), std::min(clip.Right, Width()),
                     std::min(clip.Bottom, Height())};
    if (lines_.empty() || area.Width() <= 0 || area.Height() <= 0) {
        return;
    }
    const int first = vertical ? area.Top : area.Left;
    const int stop = vertical ? area.Bottom : area.Right;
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
