#pragma once

#include "platform/TControl.h"
#include "platform/TPicture.h"

class ImageWidget;
class TWinControl;

// A picture painted on its parent, drawn at its own size at the top left of the control.
// With AutoSize the control takes the picture's size. A control that is not Transparent and
// whose picture is opaque and covers it counts as opaque: nothing beneath it is painted.
// A picture that fails to draw shows nothing, and its message is reported once.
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

private:
    void PictureChanged();

    ImageWidget* image_;
    TPicture picture_;
    TNotifyEvent onClick_;
    bool autoSize_ = false;
    bool transparent_ = false;
};
