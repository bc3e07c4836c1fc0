#pragma once

// A main window driven the way a child drives it, through the faces' own entries as every
// backend calls them: TEdit::KeyPress for each typed character, then the box takes what is
// left of it; Click for buttons; a changed state for the check box. The results are read
// from what the window shows. The practice tests find it on their include path; the Qt
// build runs the same tests once more with tests/platform/qt/practice/'s harness, which
// types and clicks into Qt's widgets.

#include "ui/Unit1.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

class PracticeWindow : public ::testing::Test {
protected:
    void SetUp() override {
        form_ = std::make_unique<TForm1>();
        form_->Practice().Seed(20240601);
        form_->Show();
    }

    TForm1& Form() { return *form_; }
    TPractice& Practice() { return form_->Practice(); }

    // As the EDIT control: Backspace takes the last character, control characters insert
    // nothing, and the box holds at most three characters.
    void Press(char typed) {
        char key = typed;
        form_->Edit1->KeyPress(key);
        std::string text = form_->Edit1->Text();
        if (key == '\b' && !text.empty())
            text.pop_back();
        else if (static_cast<unsigned char>(key) >= ' ' && text.size() < 3)
            text += key;
        form_->Edit1->SetText(text);
    }
    void Type(const std::string& text) {
        for (char c : text)
            Press(c);
    }
    void Enter() { Press('\r'); }
    void Backspace() { Press('\b'); }
    void Click(TButton& button) { button.Click(); }
    void Click(TSpeedButton& button) { button.Click(); }
    void Click(TCheckBox& box) { box.SetChecked(!box.Checked()); }

    std::string Expected() {
        return form_->Edit1->Tag() != 0 ? form_->Label1->Caption() : form_->Label4->Caption();
    }
    void AnswerRight() {
        Type(Expected());
        Enter();
    }
    void AnswerWrong() {
        Type("0");
        Enter();
    }
    std::string Message() { return form_->Panel1->Caption(); }
    std::string Question() {
        return form_->Label1->Caption() + "*" + form_->Label3->Caption() + "=" +
               form_->Label4->Caption();
    }

private:
    std::unique_ptr<TForm1> form_;
};
