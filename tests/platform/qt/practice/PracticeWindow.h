#pragma once

// A main window driven the way a child drives it on Qt: keys typed into the answer box's
// widget, clicks on the buttons' widgets; the results are read from what the window shows.
// The practice tests find it on their include path in the Qt build's second run of them.

#include "platform/qt/ControlPeer.h"
#include "ui/Unit1.h"

#include <QTest>
#include <QWidget>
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
    QWidget* Box() { return Widget(*form_->Edit1); }

    void Type(const std::string& text) { QTest::keyClicks(Box(), QString::fromStdString(text)); }
    void Enter() { QTest::keyClick(Box(), Qt::Key_Return); }
    void Backspace() { QTest::keyClick(Box(), Qt::Key_Backspace); }
    void Click(TControl& control) { QTest::mouseClick(Widget(control), Qt::LeftButton); }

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
