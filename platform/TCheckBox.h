#pragma once

#include "platform/TWinControl.h"

#include <string>

// A check box. OnClick runs after every change of its state, whether the user clicked it or
// the program set Checked; writing the present state changes nothing and runs nothing. The
// state is the face's: the backend shows it and, when the user clicks the box, sets it
// through SetChecked.
class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TWinControl& parent);

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
    // Runs OnClick, as SetChecked does after every change of the state; an error it raises
    // is shown (Application->ShowException).
    void Click();

private:
    std::string caption_;
    bool checked_ = false;
    TNotifyEvent onClick_;
};
