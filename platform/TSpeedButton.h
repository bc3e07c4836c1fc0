#pragma once

#include "platform/TControl.h"

class SpeedButtonWidget;
class TWinControl;

// A picture button painted on its parent: clicked with the mouse only, never focused.
class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(TWinControl& parent);

    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

private:
    SpeedButtonWidget* button_;
    TNotifyEvent onClick_;
};
