#pragma once

#include "platform/TWinControl.h"

#include <string>

// A push button. An "&" in the caption marks its keyboard accelerator (Alt+letter), which
// clicks it like the mouse. It is never the window's default or cancel button, so Enter and
// Escape reach the control that has the focus; Enter or Space on the focused button clicks it.
class TButton : public TWinControl {
public:
    explicit TButton(TWinControl& parent);

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
    // Runs OnClick, as a click, the accelerator or Enter on the focused button does; an
    // error it raises is shown (Application->ShowException).
    void Click();

private:
    std::string caption_;
    TNotifyEvent onClick_;
};
