#pragma once

#include "platform/TControl.h"
#include "platform/TRect.h"

#include <cstdint>
#include <memory>
#include <vector>

// The settings of the gradient control.
enum class TGradientStyle { gsHorizontal, gsVertical };

// Pure colours the gradient can start from.
enum class TStartColor { scAqua, scBlue, scFuchsia, scLime, scRed, scWhite, scYellow };

enum class TEndColor { ecBlack, ecWhite };

// gdDownRight puts the start colour at the top (vertical) or left (horizontal) edge,
// gdUpLeft at the bottom or right edge.
enum class TGradientDirection { gdDownRight, gdUpLeft };

class TPixels;
class TWinControl;

// A gradient fill painted on its parent, meant as a window's background: created first, it
// lies below every other control and covers the whole of its rectangle.
class TSRGradient : public TControl {
public:
    explicit TSRGradient(TWinControl& parent);

    // The defaults are the window background's.
    TGradientStyle Style() const { return style_; }
    void SetStyle(TGradientStyle style);
    TStartColor StartColor() const { return start_; }
    void SetStartColor(TStartColor color);
    TEndColor EndColor() const { return end_; }
    void SetEndColor(TEndColor color);
    TGradientDirection Direction() const { return direction_; }
    void SetDirection(TGradientDirection direction);
    // Kept for the design; the band layout does not depend on it.
    int StepWidth() const { return stepWidth_; }
    void SetStepWidth(int stepWidth);
    // Buffered, the colour of each line is worked out once for a size and the settings;
    // unbuffered, on every paint.
    bool Buffered() const { return buffered_; }
    void SetBuffered(bool buffered);

    // The bands (GradientLines) over the whole control, laid over the device's lines: at a
    // ratio of 1 as runs of lines of one colour, above it (a scaled screen) as many lines as
    // the control is device pixels tall or wide, so that the bands are as fine as at 100 %.
    // Only the part being painted.
    void Paint(TCanvas& canvas) override;

private:
    // Device lines [first, stop) of lines_ over the design rectangle area, which they cover.
    void PaintDeviceLines(TCanvas& canvas, const TRect& area, int first, int stop);

    // Stores value in setting, drops the lines worked out and repaints, unless it is the
    // setting's already.
    template <class T> void ChangeSetting(T& setting, T value) {
        if (setting != value) {
            setting = value;
            lines_.clear();
            column_.reset();
            Invalidate();
        }
    }

    TGradientStyle style_ = TGradientStyle::gsVertical;
    TStartColor start_ = TStartColor::scLime;
    TEndColor end_ = TEndColor::ecBlack;
    TGradientDirection direction_ = TGradientDirection::gdDownRight;
    int stepWidth_ = 1;
    bool buffered_ = true;
    std::vector<std::uint32_t> lines_; // each device line's colour; empty until the next paint
    // The device lines last painted above a ratio of 1, from line columnFirst_ on: a repaint
    // of the same part draws them again.
    std::shared_ptr<const TPixels> column_;
    int columnFirst_ = 0;
};
