#pragma once

#include "platform/TControl.h"

// A control with a window of its own: it can hold the keyboard focus and other controls.
class TWinControl : public TControl {
public:
    void SetFocus();
    bool Focused() const;

protected:
    explicit TWinControl(std::unique_ptr<TControlPeer> peer);
};
