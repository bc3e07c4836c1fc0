#pragma once

#include "platform/TWinControl.h"

#include <string>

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
    void SetOnKeyPress(TKeyPressEvent handler) { onKeyPress_ = std::move(handler); }
    // Runs OnKeyPress for a typed character; the backend inserts Key afterwards unless it
    // became '\0'.
    void KeyPress(char& key);

private:
    TKeyPressEvent onKeyPress_;
};
