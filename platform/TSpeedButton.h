#pragma once

#include "platform/TBitmap.h"
#include "platform/TControl.h"

#include <functional>
#include <memory>
#include <string>

class SpeedButtonWidget;
class TWinControl;

// A picture button painted on its parent: clicked with the mouse or its shortcut key, never
// focused. Its
// Glyph is drawn against the left edge of the face; the colour of the glyph's bottom-left
// pixel is transparent and shows the face.
//
// A large glyph, twice the glyph's size, may stand in for it on screens with more device
// pixels than logical ones (a device pixel ratio above 1): it is loaded on the first draw at
// such a ratio, never at a ratio of 1, and drawn scaled down to the device's pixels in the
// glyph's place. Its own bottom-left colour is transparent. If it fails to load, its message
// is reported once and the glyph is drawn.
class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(TWinControl& parent);
    ~TSpeedButton() override;

    TBitmap& Glyph() { return glyph_; }
    // Load fills the large glyph; it runs once, on the first draw at a ratio above 1.
    void SetLargeGlyph(std::function<void(TBitmap&)> Load);
    // The large glyph, if it has been loaded.
    TBitmap* LargeGlyph() const { return large_.get(); }
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
    // A key that clicks the button from anywhere in its window without taking the focus or
    // typing into the focused control, such as "F2" or "Ctrl+1". Screen readers hear it
    // as the key of the button's press action.
    void SetShortcut(const std::string& key);

private:
    SpeedButtonWidget* button_;
    TBitmap glyph_;
    std::function<void(TBitmap&)> loadLarge_;
    std::unique_ptr<TBitmap> large_;
    TNotifyEvent onClick_;
};
