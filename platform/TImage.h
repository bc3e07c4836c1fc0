#pragma once

#include "platform/TControl.h"
#include "platform/TPicture.h"

#include <functional>
#include <memory>

class ImageWidget;
class TWinControl;

// A picture painted on its parent, drawn at its own size at the top left of the control.
// With AutoSize the control takes the picture's size. A control that is not Transparent and
// whose picture is opaque and covers it counts as opaque: nothing beneath it is painted.
// A picture that fails to draw shows nothing, and its message is reported once.
//
// A large picture, twice the picture's size, may stand in for it on screens with more device
// pixels than logical ones (a device pixel ratio above 1): it is made on the first draw at
// such a ratio, never at a ratio of 1, and drawn scaled down to the device's pixels over the
// picture's own area. If it fails, its message is reported once and the picture is drawn.
class TImage : public TControl {
public:
    explicit TImage(TWinControl& parent);
    ~TImage() override;

    TPicture& Picture() { return picture_; }

    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool Transparent() const { return transparent_; }
    // Passed on to the picture's graphic, which may or may not honour it when drawing.
    void SetTransparent(bool transparent);
    // Load fills the large picture for the picture now in Picture (a new graphic there drops
    // it); it runs once, on the first draw at a device pixel ratio above 1.
    void SetLargePicture(std::function<void(TPicture&)> Load);
    // The large picture, if it has been made.
    TPicture* LargePicture() const { return large_.get(); }

private:
    void PictureChanged();
    void DropLargePicture();
    TPicture* MakeLargePicture();

    ImageWidget* image_;
    TPicture picture_;
    TNotifyEvent onClick_;
    std::function<void(TPicture&)> loadLarge_;
    const TGraphic* largeFor_ = nullptr; // the graphic the large picture belongs to
    std::unique_ptr<TPicture> large_;
    bool autoSize_ = false;
    bool transparent_ = false;
};
