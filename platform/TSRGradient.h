#pragma once

#include "platform/TControl.h"

// The settings of the gradient control.
enum class TGradientStyle { gsHorizontal, gsVertical };

// Pure colours the gradient can start from.
enum class TStartColor { scAqua, scBlue, scFuchsia, scLime, scRed, scWhite, scYellow };

enum class TEndColor { ecBlack, ecWhite };

// gdDownRight puts the start colour at the top (vertical) or left (horizontal) edge,
// gdUpLeft at the bottom or right edge.
enum class TGradientDirection { gdDownRight, gdUpLeft };

class TWinControl;

// A gradient fill painted on its parent, meant as a window's background: created first, it
// lies below every other control and covers the whole of its rectangle.
class TSRGradient : public TControl {
public:
    explicit TSRGradient(TWinControl& parent);

    TGradientStyle Style() const;
    void SetStyle(TGradientStyle style);
    TStartColor StartColor() const;
    void SetStartColor(TStartColor color);
    TEndColor EndColor() const;
    void SetEndColor(TEndColor color);
    TGradientDirection Direction() const;
    void SetDirection(TGradientDirection direction);
    // Kept for the design; the band layout does not depend on it.
    int StepWidth() const;
    void SetStepWidth(int stepWidth);
    bool Buffered() const;
    void SetBuffered(bool buffered);
};
