#pragma once

#include "platform/TWinControl.h"

#include <string>
#include <string_view>

// A one-line text box. OnKeyPress sees each typed character (Enter and Backspace too)
// before it is inserted and may change or discard it; text pasted or dropped into the box
// passes through it the same way, character by character.
class TEdit : public TWinControl {
public:
    explicit TEdit(TWinControl& parent);

    // The text lives in the native box, where the user edits it (typing, pasting, cutting,
    // undoing): the face asks the backend for it rather than keep a copy that every edit
    // would have to follow.
    std::string Text() const;
    void SetText(const std::string& text);
    void Clear();
    // At most this many characters fit; 0 sets no limit.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    void SetOnKeyPress(TKeyPressEvent handler) { onKeyPress_ = std::move(handler); }
    // Runs OnKeyPress for a typed character; the backend inserts Key afterwards unless it
    // became '\0'. An error the handler raises is shown (Application->ShowException) and
    // the character is discarded.
    void KeyPress(char& key);
    // For the backend: what to insert for text pasted or dropped into the box (UTF-8). Each
    // character goes through KeyPress as a typed one would, and what it keeps is returned,
    // in UTF-8; control characters (line breaks, tabs) type nothing, as they do not from
    // the keyboard.
    std::string FilterPasted(std::string_view pasted);

private:
    int maxLength_ = 0;
    TColor color_ = clWindow;
    TKeyPressEvent onKeyPress_;
};
