#pragma once

#include "platform/TWinControl.h"

#include <string>

// A check box. OnClick runs after every change of its state, whether the user clicked it or
// the program set Checked; writing the present state changes nothing and runs nothing.
class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TWinControl& parent);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Checked() const;
    void SetChecked(bool checked);
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
    // Runs OnClick; the backend calls it after every change of the state.
    void Click();

private:
    TNotifyEvent onClick_;
};
