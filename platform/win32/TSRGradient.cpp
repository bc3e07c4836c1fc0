#include "platform/TSRGradient.h"

#include "platform/GradientLines.h"
#include "platform/TWinControl.h"
#include "platform/win32/Bevels.h"
#include "platform/win32/GraphicControlPeer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// The gradient, painted on its parent as runs of solid lines. The line colours are worked
// out once for the control's size and settings (the buffer) and only filled on each paint.
class GradientPeer : public GraphicControlPeer {
public:
    using GraphicControlPeer::GraphicControlPeer;

    GradientSettings Settings;

    void Changed() {
        lines_.clear();
        Invalidate();
    }

    void SetBounds(const RECT& bounds) override {
        lines_.clear();
        GraphicControlPeer::SetBounds(bounds);
    }

    void Paint(HDC dc) override {
        const RECT area = Bounds();
        const bool vertical = Settings.Style == TGradientStyle::gsVertical;
        const int extent = vertical ? area.bottom - area.top : area.right - area.left;
        if (lines_.empty() || !Settings.Buffered) {
            lines_ = GradientLines(extent, Settings.Start, Settings.End, Settings.Direction);
        }
        // Neighbouring lines of one colour (a band is one or two lines thick) in one fill; only
        // the runs inside the part being painted.
        RECT clip{};
        if (::GetClipBox(dc, &clip) == ERROR) {
            clip = area;
        }
        for (int first = 0; first < static_cast<int>(lines_.size());) {
            const std::uint32_t color = lines_[static_cast<std::size_t>(first)];
            int last = first + 1;
            while (last < static_cast<int>(lines_.size()) &&
                   lines_[static_cast<std::size_t>(last)] == color) {
                ++last;
            }
            const RECT run = vertical
                                 ? RECT{area.left, area.top + first, area.right, area.top + last}
                                 : RECT{area.left + first, area.top, area.left + last, area.bottom};
            RECT shown;
            if (::IntersectRect(&shown, &run, &clip)) {
                FillSolid(dc, shown, RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF));
            }
            first = last;
        }
    }

private:
    std::vector<std::uint32_t> lines_;
};

GradientPeer& PeerOf(const TSRGradient& gradient) {
    return static_cast<GradientPeer&>(gradient.Peer());
}

} // namespace

TSRGradient::TSRGradient(TWinControl& parent)
    : TControl(std::make_unique<GradientPeer>(HostOf(parent)), &parent, false) {}

TGradientStyle TSRGradient::Style() const {
    return PeerOf(*this).Settings.Style;
}

void TSRGradient::SetStyle(TGradientStyle style) {
    PeerOf(*this).Settings.Style = style;
    PeerOf(*this).Changed();
}

TStartColor TSRGradient::StartColor() const {
    return PeerOf(*this).Settings.Start;
}

void TSRGradient::SetStartColor(TStartColor color) {
    PeerOf(*this).Settings.Start = color;
    PeerOf(*this).Changed();
}

TEndColor TSRGradient::EndColor() const {
    return PeerOf(*this).Settings.End;
}

void TSRGradient::SetEndColor(TEndColor color) {
    PeerOf(*this).Settings.End = color;
    PeerOf(*this).Changed();
}

TGradientDirection TSRGradient::Direction() const {
    return PeerOf(*this).Settings.Direction;
}

void TSRGradient::SetDirection(TGradientDirection direction) {
    PeerOf(*this).Settings.Direction = direction;
    PeerOf(*this).Changed();
}

int TSRGradient::StepWidth() const {
    return PeerOf(*this).Settings.StepWidth;
}

void TSRGradient::SetStepWidth(int stepWidth) {
    PeerOf(*this).Settings.StepWidth = stepWidth;
    PeerOf(*this).Changed();
}

bool TSRGradient::Buffered() const {
    return PeerOf(*this).Settings.Buffered;
}

void TSRGradient::SetBuffered(bool buffered) {
    PeerOf(*this).Settings.Buffered = buffered;
    PeerOf(*this).Changed();
}
