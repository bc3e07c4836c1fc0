#pragma once

#include "platform/TBitmap.h"
#include "platform/TControl.h"

#include <string>

class SpeedButtonWidget;
class TWinControl;

// A picture button painted on its parent: clicked with the mouse or its shortcut key, never
// focused. Its
// Glyph is drawn against the left edge of the face; the colour of the glyph's bottom-left
// pixel is transparent and shows the face.
class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(TWinControl& parent);

    TBitmap& Glyph() { return glyph_; }
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
    // A key that clicks the button from anywhere in its window without taking the focus or
    // typing into the focused control, such as "F2" or "Ctrl+1". Screen readers hear it
    // as the key of the button's press action.
    void SetShortcut(const std::string& key);

private:
    SpeedButtonWidget* button_;
    TBitmap glyph_;
    TNotifyEvent onClick_;
};
