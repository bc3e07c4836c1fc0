#pragma once

#include "platform/TWinControl.h"

#include <string>

class EditWidget;

// A one-line text box. OnKeyPress sees each typed character (Enter and Backspace too)
// before it is inserted and may change or discard it.
class TEdit : public TWinControl {
public:
    explicit TEdit(TWinControl& parent);

    std::string Text() const;
    void SetText(const std::string& text);
    void Clear();
    void SetMaxLength(int maxLength);
    void SetColor(TColor color);
    void SetOnKeyPress(TKeyPressEvent handler);

private:
    EditWidget* edit_;
};
