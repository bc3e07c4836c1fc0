#pragma once

#include "platform/TWinControl.h"

#include <string>

class QPushButton;

// A push button. An "&" in the caption marks its keyboard accelerator (Alt+letter), which
// clicks it like the mouse. It is never the window's default or cancel button, so Enter and
// Escape reach the control that has the focus; Enter or Space on the focused button clicks it.
class TButton : public TWinControl {
public:
    explicit TButton(TWinControl& parent);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

private:
    QPushButton* button_;
    TNotifyEvent onClick_;
};
