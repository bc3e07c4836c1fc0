#pragma once

#include "platform/LargeStandIn.h"
#include "platform/TBitmap.h"
#include "platform/TControl.h"

#include <functional>
#include <memory>
#include <string>

class TWinControl;

// A picture button painted on its parent: clicked with the mouse or its shortcut key, never
// focused. A raised two-pixel edge (sunken while pressed) lies around the face; the Glyph is
// drawn against the left edge of the face, centred vertically, one pixel further right and
// down while pressed. The colour of the glyph's bottom-left pixel is transparent and shows
// the face.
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
    TBitmap* LargeGlyph() const { return large_.Made(); }
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
    // A key that clicks the button from anywhere in its window without taking the focus or
    // typing into the focused control, such as "F2" or "Ctrl+1". Screen readers hear it
    // as the key of the button's press action.
    void SetShortcut(const std::string& key);
    const std::string& Shortcut() const { return shortcut_; }
    // Runs OnClick: the backend calls it for a click with the mouse or the shortcut key.
    void Click();

    // Whether the button is held down with the mouse. The backend tells it (it repaints the
    // button itself after a change).
    bool Pressed() const { return pressed_; }
    void SetPressed(bool pressed) { pressed_ = pressed; }

    void Paint(TCanvas& canvas) override;

    // The large glyph to draw at a device pixel ratio above 1, loaded on the first call;
    // none when there is none or it failed (reported once).
    TBitmap* LargeGlyphToDraw();
    // The large glyph can draw nothing (empty, or no memory to scale it): the glyph is drawn
    // from now on, until the glyph or the large glyph is set again.
    void LargeGlyphUnusable();

private:
    // Shared: connects the glyph to the control. The backend's constructor calls it once the
    // peer exists.
    void Connect();
    // The glyph or the large glyph changed: their drawn copies go, and the button repaints.
    void GlyphChanged();
    // The pixels drawn for bitmap: 32 bits with premultiplied alpha, the bottom-left pixel's
    // colour transparent; made once per image and kept in drawn. None for an empty bitmap or
    // without the memory for them.
    static const std::shared_ptr<const TPixels>& Drawn(const TBitmap& bitmap,
                                                       std::shared_ptr<const TPixels>& drawn);

    TBitmap glyph_;
    TLargeStandIn<TBitmap> large_;
    TNotifyEvent onClick_;
    std::string shortcut_;
    bool pressed_ = false;
    std::shared_ptr<const TPixels> drawnGlyph_;
    std::shared_ptr<const TPixels> drawnLarge_;
};
