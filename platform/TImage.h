#pragma once

#include "platform/TControl.h"

class ImageWidget;
class TWinControl;

// A picture painted on its parent. It is an empty host for now: place, size, cursor,
// hint and click; the picture it will show is drawn by ImageWidget::PaintPicture.
class TImage : public TControl {
public:
    explicit TImage(TWinControl& parent);

    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent) { transparent_ = transparent; }

private:
    ImageWidget* image_;
    TNotifyEvent onClick_;
    bool transparent_ = false;
};
