#pragma once

// A main window driven the way a child drives it, through the faces' own entries as every
// backend calls them: TEdit::KeyPress for each typed character, then the box takes what is
// left of it; Click for buttons; a changed state for the check box. The results are read
// from what the window shows. The practice tests find it on their include path; the Qt
// build runs the same tests once more with tests/platform/qt/practice/'s harness, which
// types and clicks into Qt's widgets.

#include "PracticeWindowBase.h"

#include <string>

class PracticeWindow : public PracticeWindowBase {
protected:
    // As the EDIT control: Backspace takes the last character, control characters insert
    // nothing, and the box holds at most three characters.
    void Press(char typed) {
        char key = typed;
        Form().Edit1->KeyPress(key);
        std::string text = Form().Edit1->Text();
        if (key == '\b' && !text.empty())
            text.pop_back();
        else if (static_cast<unsigned char>(key) >= ' ' && text.size() < 3)
            text += key;
        Form().Edit1->SetText(text);
    }
    void Type(const std::string& text) override {
        for (char c : text)
            Press(c);
    }
    void Enter() override { Press('\r'); }
    void Backspace() { Press('\b'); }
    void Click(TButton& button) { button.Click(); }
    void Click(TSpeedButton& button) { button.Click(); }
    void Click(TCheckBox& box) { box.SetChecked(!box.Checked()); }
};
