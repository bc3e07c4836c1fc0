#pragma once

// What both practice harnesses share: the main window with a fixed seed, and the results read
// from what the window shows. A harness adds how a child's keys and clicks reach the window
// (Type, Enter, Backspace, Click).

#include "ui/Unit1.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

class PracticeWindowBase : public ::testing::Test {
protected:
    void SetUp() override {
        form_ = std::make_unique<TForm1>();
        form_->Practice().Seed(20240601);
        form_->Show();
    }

    TForm1& Form() { return *form_; }
    TPractice& Practice() { return form_->Practice(); }

    virtual void Type(const std::string& text) = 0;
    virtual void Enter() = 0;

    // What the program compares the answer with: the first factor in reverse questions.
    std::string Expected() {
        return form_->Edit1->Tag() != 0 ? form_->Label1->Caption() : form_->Label4->Caption();
    }
    void AnswerRight() {
        Type(Expected());
        Enter();
    }
    // No question has 0 as its product or its first factor.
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
