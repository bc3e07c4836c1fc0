#pragma once

#include "platform/TBitmap.h"
#include "platform/TControl.h"

class SpeedButtonWidget;
class TWinControl;

// A picture button painted on its parent: clicked with the mouse only, never focused. Its
// Glyph is drawn against the left edge of the face; the colour of the glyph's bottom-left
// pixel is transparent and shows the face.
class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(TWinControl& parent);

    TBitmap& Glyph() { return glyph_; }
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

private:
    SpeedButtonWidget* button_;
    TBitmap glyph_;
    TNotifyEvent onClick_;
};
