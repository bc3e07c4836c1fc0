#pragma once

#include "platform/TControl.h"

// A control with a window of its own: it can hold the keyboard focus and other controls.
class TWinControl : public TControl {
public:
    void SetFocus();
    bool Focused() const;
    // Controls that outlive it (a test's) are left without a parent.
    ~TWinControl() override;

    // The controls that lie in it, from the lowest to the topmost: the painted ones first,
    // then the windowed ones, each kind in the order they were made.
    const std::vector<TControl*>& Controls() const { return controls_; }

protected:
    TWinControl(std::unique_ptr<TControlPeer> peer, TWinControl* parent);

private:
    friend class TControl;

    std::vector<TControl*> controls_;
};
