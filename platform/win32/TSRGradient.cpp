#include "platform/TSRGradient.h"

#include "platform/TWinControl.h"
#include "platform/win32/Bevels.h"
#include "platform/win32/GradientLines.h"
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

    TGradientStyle Style = TGradientStyle::gsVertical;
    TStartColor Start = TStartColor::scLime;
    TEndColor End = TEndColor::ecBlack;
    TGradientDirection Direction = TGradientDirection::gdDownRight;
    int StepWidth = 1;
    bool Buffered = true;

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
        const bool vertical = Style == TGradientStyle::gsVertical;
        const int extent = vertical ? area.bottom - area.top : area.right - area.left;
        if (lines_.empty() || !Buffered) {
            lines_ = GradientLines(extent, Start, End, Direction);
        }
        // Neighbouring lines of one colour (a band is one or two lines thick) in one fill.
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
            FillSolid(dc, run, RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF));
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
    : TControl(std::make_unique<GradientPeer>(parent.Peer().Host()), false) {}

TGradientStyle TSRGradient::Style() const {
    return PeerOf(*this).Style;
}

void TSRGradient::SetStyle(TGradientStyle style) {
    PeerOf(*this).Style = style;
    PeerOf(*this).Changed();
}

TStartColor TSRGradient::StartColor() const {
    return PeerOf(*this).Start;
}

void TSRGradient::SetStartColor(TStartColor color) {
    PeerOf(*this).Start = color;
    PeerOf(*this).Changed();
}

TEndColor TSRGradient::EndColor() const {
    return PeerOf(*this).End;
}

void TSRGradient::SetEndColor(TEndColor color) {
    PeerOf(*this).End = color;
    PeerOf(*this).Changed();
}

TGradientDirection TSRGradient::Direction() const {
    return PeerOf(*this).Direction;
}

void TSRGradient::SetDirection(TGradientDirection direction) {
    PeerOf(*this).Direction = direction;
    PeerOf(*this).Changed();
}

int TSRGradient::StepWidth() const {
    return PeerOf(*this).StepWidth;
}

void TSRGradient::SetStepWidth(int stepWidth) {
    PeerOf(*this).StepWidth = stepWidth;
    PeerOf(*this).Changed();
}

bool TSRGradient::Buffered() const {
    return PeerOf(*this).Buffered;
}

void TSRGradient::SetBuffered(bool buffered) {
    PeerOf(*this).Buffered = buffered;
    PeerOf(*this).Changed();
}
