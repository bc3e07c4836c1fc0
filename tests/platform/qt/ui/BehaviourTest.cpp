// What the window's buttons, the memorize box and the banner do, how the controls stack,
// and where the keyboard focus goes.

#include "platform/qt/ControlPeer.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Fixture that gives each test a fresh TForm1, already shown and active before the test body runs,
// and destroyed with the fixture afterwards.
class BehaviourTest : public ::testing::Test {
protected:
    // Key clicks and QApplication::focusWidget depend on an active window, so SetUp waits until
    // the window really is active; a failed ASSERT here ends the test before its body runs.
    void SetUp() override {
        form_.Show();
        QWidget* window = Widget(form_);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // QTest::mouseClick with no position clicks the centre of the control's widget.
    void Click(TControl& control) { QTest::mouseClick(Widget(control), Qt::LeftButton); }
    // The control seen at a point of the window's client area.
    QWidget* Seen(int x, int y) { return Widget(form_)->childAt(x, y); }
    // Returns null when no widget of the application has the focus.
    QWidget* Focus() { return QApplication::focusWidget(); }

    TForm1 form_;
};

// The point (380, 130) lies inside both Edit1 (x 305 to 457, y 77 to 194) and Label4 (x 305 to
// 456, y 80 to 195), so whichever of the two is seen there is the one on top.
TEST_F(BehaviourTest, ShowAnswerUncoversTheProductAndBringsTheBoxBackWithItsText) {
    QTest::keyClicks(Widget(*form_.Edit1), "1");
    EXPECT_EQ(Seen(380, 130), Widget(*form_.Edit1)) << "the box lies over the product";
    // The first click hides the box and uncovers Label4; the second shows it again, and the typed
    // "1" must have survived.
    Click(*form_.Button4);
    EXPECT_FALSE(form_.Edit1->Visible());
    EXPECT_EQ(Seen(380, 130), Widget(*form_.Label4));
    Click(*form_.Button4);
    EXPECT_TRUE(form_.Edit1->Visible());
    EXPECT_EQ(form_.Edit1->Text(), "1");
}

TEST_F(BehaviourTest, EnterOnAFocusedButtonPressesItButReachesTheAnswerBoxThere) {
    form_.Button4->SetFocus();
    QTest::keyClick(Widget(*form_.Button4), Qt::Key_Return);
    EXPECT_FALSE(form_.Edit1->Visible()) << "Enter pressed Show answer";
    // Keypad Enter arrives as Key_Enter with KeypadModifier, which differs from Return, so both
    // keys are checked on the button.
    QTest::keyClick(Widget(*form_.Button4), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(form_.Edit1->Visible()) << "and keypad Enter pressed it again";

    form_.Edit1->SetFocus();
    QTest::keyClicks(Widget(*form_.Edit1), "1");
    QTest::keyClick(Widget(*form_.Edit1), Qt::Key_Return);
    // Had a button taken Enter, the box would hide or nothing would be counted; instead exactly
    // one answer, right or wrong, is counted.
    EXPECT_TRUE(form_.Edit1->Visible()) << "no button is the default: Enter judged the answer";
    EXPECT_EQ(form_.Practice().RightCount + form_.Practice().WrongCount, 1);
}

// With RightCount set to 50, the typed key is expected to lead to a reverse question: the box then
// covers the first factor at (50, 130), inside Label1, and the product is left in view.
TEST_F(BehaviourTest, InReverseQuestionsShowAnswerUncoversTheFirstFactor) {
    form_.Practice().RightCount = 50;
    QTest::keyClick(Widget(*form_.Edit1), Qt::Key_A);
    EXPECT_EQ(Seen(50, 130), Widget(*form_.Edit1));
    EXPECT_EQ(Seen(380, 130), Widget(*form_.Label4)) << "the product is in view";
    Click(*form_.Button4);
    EXPECT_EQ(Seen(50, 130), Widget(*form_.Label1));
}

TEST_F(BehaviourTest, MemorizeModeStepsThroughQuestionsWithTheirAnswers) {
    Click(*form_.Button4); // hide the box first: unchecking must show it anyway
    Click(*form_.CheckBox1);
    EXPECT_TRUE(form_.CheckBox1->Checked());
    EXPECT_FALSE(form_.Edit1->Visible());
    EXPECT_TRUE(form_.Button1->Enabled());
    EXPECT_FALSE(form_.Button4->Enabled());

    // Each of five draws must put the product in Label4 and leave it seen; for example, Factor 7
    // and Multiplier 3 must give the caption "21".
    for (int i = 0; i < 5; ++i) {
        Click(*form_.Button1);
        const TPractice& p = form_.Practice();
        EXPECT_EQ(form_.Label4->Caption(), std::to_string(p.Factor * p.Multiplier));
        EXPECT_EQ(Seen(380, 130), Widget(*form_.Label4));
    }

    Click(*form_.CheckBox1);
    EXPECT_FALSE(form_.CheckBox1->Checked());
    EXPECT_TRUE(form_.Edit1->Visible());
    EXPECT_FALSE(form_.Button1->Enabled());
    EXPECT_TRUE(form_.Button4->Enabled());
}

// SetChecked(false) on an unchecked box counts nothing, and two calls with true count one click,
// so only a change of state runs OnClick.
TEST_F(BehaviourTest, WritingCheckedRunsTheClickHandlerOnlyOnAChange) {
    int clicks = 0;
    form_.CheckBox1->SetOnClick([&clicks](TObject*) { ++clicks; });
    form_.CheckBox1->SetChecked(false);
    EXPECT_EQ(clicks, 0);
    form_.CheckBox1->SetChecked(true);
    form_.CheckBox1->SetChecked(true);
    EXPECT_EQ(clicks, 1);
    form_.CheckBox1->SetChecked(false);
    EXPECT_EQ(clicks, 2);
}

// The null entry stands for the window itself. For it and for both panels, the children are
// walked, and once a windowed control has been seen, any painted control after it would lie above
// that windowed control.
TEST_F(BehaviourTest, PaintedControlsLieBelowEveryWindowedOne) {
    for (TPanel* container : {static_cast<TPanel*>(nullptr), form_.Panel2, form_.Panel3}) {
        QWidget* parent = container ? Widget(*container) : Widget(form_);
        bool windowedSeen = false;
        // Qt keeps a widget's children in stacking order, and raising a widget moves it to the
        // end, so the first child is the lowest.
        for (QObject* child : parent->children()) { // from the bottom up
            auto* widget = qobject_cast<QWidget*>(child);
            if (!widget) {
                continue;
            }
            // A widget without this property reads as false, so it counts as painted.
            const bool windowed = widget->property("zahlorinWindowed").toBool();
            EXPECT_FALSE(windowedSeen && !windowed)
                << widget->objectName().toStdString() << " lies above a windowed control";
            windowedSeen = windowedSeen || windowed;
        }
    }
}

// The picture buttons and the image must not take the focus from the box, while a real button
// does.
TEST_F(BehaviourTest, TheAnswerBoxHasTheFocusAndKeepsItThroughPictureButtons) {
    EXPECT_EQ(Focus(), Widget(*form_.Edit1));
    Click(*form_.SpeedButton5);
    Click(*form_.SpeedButton10);
    Click(*form_.Image2);
    EXPECT_EQ(Focus(), Widget(*form_.Edit1));
    Click(*form_.Button4);
    EXPECT_EQ(Focus(), Widget(*form_.Button4)) << "a clicked button takes the focus";
}

TEST_F(BehaviourTest, ShowAnswerByItsKeyHidesTheFocusedBoxAndGivesTheFocusBackWithIt) {
    QTest::keyClicks(Widget(*form_.Edit1), "1");
    // Alt+Z is the accelerator of Button4, whose caption is "Das richtige &Zeigen".
    QTest::keyClick(Widget(form_), Qt::Key_Z, Qt::AltModifier); // Show answer
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form_.Edit1->Visible(); }));
    // The focused box is hidden, so the focus must fall back to the window and not land on another
    // control.
    EXPECT_EQ(Focus(), Widget(form_));
    QTest::keyClicks(Focus(), "2");
    EXPECT_EQ(form_.Edit1->Text(), "1") << "typed characters go nowhere";
    // Label5 is the count beside "Bis jetzt Richtig"; it stays "0" because the "2" typed on the
    // window was neither judged nor entered.
    EXPECT_EQ(form_.Label5->Caption(), "0");

    QTest::keyClick(Focus(), Qt::Key_Z, Qt::AltModifier); // the box again
    ASSERT_TRUE(QTest::qWaitFor([this] { return form_.Edit1->Visible(); }));
    // When the box comes back, the focus goes into it again, so the next "2" is appended, making
    // "12".
    EXPECT_EQ(Focus(), Widget(*form_.Edit1));
    QTest::keyClicks(Focus(), "2");
    EXPECT_EQ(form_.Edit1->Text(), "12") << "typing reaches the box again";
}

TEST_F(BehaviourTest, ShowAnswerByClickLeavesTheFocusOnTheButton) {
    Click(*form_.Button4);
    Click(*form_.Button4);
    EXPECT_TRUE(form_.Edit1->Visible());
    EXPECT_EQ(Focus(), Widget(*form_.Button4));
}

// With five wrong answers recorded, a typed answer is expected to bring up the advice, which hides
// the box.
TEST_F(BehaviourTest, TheAdviceHidesTheFocusedBoxAndLeavesTheFocusOnTheWindow) {
    form_.Practice().WrongCount = 5;
    QTest::keyClick(Widget(*form_.Edit1), Qt::Key_3);
    EXPECT_FALSE(form_.Edit1->Visible());
    EXPECT_EQ(Focus(), Widget(form_));
}

// Escape must not close the window, and Return on the unanswered box is judged as one wrong answer
// instead of pressing a button.
TEST_F(BehaviourTest, EnterAndEscapeReachTheAnswerBoxNotAButton) {
    QTest::keyClick(Focus(), Qt::Key_Escape);
    EXPECT_TRUE(Widget(form_)->isVisible());
    QTest::keyClick(Focus(), Qt::Key_Return);
    EXPECT_EQ(form_.Practice().WrongCount, 1) << "Enter was judged";
    EXPECT_TRUE(Widget(form_)->isVisible());
}

// Button2 ("&Keine lust mehr !!!!") closes the window. A second form is needed for Alt+K because
// the first window is already hidden.
TEST_F(BehaviourTest, QuitClosesTheWindowByClickAndByAltK) {
    Click(*form_.Button2);
    EXPECT_FALSE(Widget(form_)->isVisible());

    TForm1 second;
    second.Show();
    Widget(second)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Widget(second)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&second] { return !Widget(second)->isVisible(); }));
}

// Alt+W is the accelerator of Button1 ("&Weiter nächstes"), which only memorize mode enables.
// Setting "?" first makes any drawn question change the caption, and the test waits for that
// change.
TEST_F(BehaviourTest, TheNextAcceleratorDrawsAQuestionInMemorizeMode) {
    Click(*form_.CheckBox1);
    form_.Label1->SetCaption("?"); // no question has this factor
    QTest::keyClick(Focus(), Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return form_.Label1->Caption() != "?"; }));
    EXPECT_EQ(form_.Label1->Caption(), std::to_string(form_.Practice().Factor));
}

// Clicking the banner (Image1) must leave the product caption, the empty message panel and the
// focus in the box as they were.
TEST_F(BehaviourTest, TheBannerOpensTheHomePageWithoutChangingTheWindow) {
    const std::string question = form_.Label4->Caption();
    Click(*form_.Image1);
    EXPECT_EQ(form_.Label4->Caption(), question);
    EXPECT_EQ(form_.Panel1->Caption(), "");
    EXPECT_EQ(Focus(), Widget(*form_.Edit1));
}

} // namespace
