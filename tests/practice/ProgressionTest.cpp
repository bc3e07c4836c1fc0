// The progression rules that look at the counts on every key: advice and memorize mode at
// five wrong answers, reverse questions at fifty right ones, praise and a fresh start at
// one hundred.

#include "PracticeWindow.h"

namespace {

using ProgressionTest = PracticeWindow;

// Bundles a control's position and size so that one EXPECT_EQ checks all four at once; the
// defaulted equality compares the fields one by one.
struct Place {
    int Left, Top, Width, Height;
    friend bool operator==(const Place&, const Place&) = default;
};

// Reads the geometry in the order Place declares its fields, so a braced Place{left, top, width,
// height} in a test lines up with it.
Place PlaceOf(const TControl& control) {
    return {control.Left(), control.Top(), control.Width(), control.Height()};
}

// googletest finds this overload by argument-dependent lookup and uses it to print a failed Place
// comparison, for example as "7,77 105x117".
void PrintTo(const Place& p, std::ostream* os) {
    *os << p.Left << "," << p.Top << " " << p.Width << "x" << p.Height;
}

// Four wrong answers leave the plain message and the check box clear. The fifth brings the advice
// naming the chosen table, 7, and memorize mode: box hidden, product shown, Button1 enabled,
// Button4 disabled.
TEST_F(ProgressionTest, TheFifthWrongAnswerAdvisesPractisingAndSwitchesToMemorizing) {
    Click(*Form().SpeedButton6); // table 7
    for (int i = 0; i < 4; ++i) {
        AnswerWrong();
    }
    EXPECT_EQ(Message(), "Das ist falsch!!");
    EXPECT_FALSE(Form().CheckBox1->Checked());

    AnswerWrong();
    EXPECT_EQ(Message(), "Sie sollten das ein mal 7 erst mal üben!");
    EXPECT_TRUE(Form().CheckBox1->Checked());
    EXPECT_FALSE(Form().Edit1->Visible());
    EXPECT_TRUE(Form().Label4->Visible());
    EXPECT_TRUE(Form().Button1->Enabled());
    EXPECT_FALSE(Form().Button4->Enabled());
    EXPECT_EQ(Form().Label4->Caption(), std::to_string(Practice().Product))
        << "the new question's product is in view";
}

// Unchecking restores the answer mode, but the wrong count is still five. The very next key
// therefore reruns the rule and checks the box again, and the digit is still appended to the now
// hidden box.
TEST_F(ProgressionTest, TheAdviceReturnsWithTheNextKeyAfterUnchecking) {
    for (int i = 0; i < 5; ++i) {
        AnswerWrong();
    }
    Click(*Form().CheckBox1);
    ASSERT_FALSE(Form().CheckBox1->Checked());
    EXPECT_TRUE(Form().Edit1->Visible());
    EXPECT_FALSE(Form().Button1->Enabled());
    EXPECT_TRUE(Form().Button4->Enabled());

    Type("7");
    EXPECT_TRUE(Form().CheckBox1->Checked());
    EXPECT_FALSE(Form().Edit1->Visible());
    EXPECT_EQ(Form().Edit1->Text(), "7") << "the digit is let through into the hidden box";

    // Letters never reach the box, but they run the rules all the same.
    Click(*Form().CheckBox1);
    // KeyPress filters 'x' out, so the box keeps "7", yet the check box is set again: the count
    // rules run on a key before the filter drops it.
    Type("x");
    EXPECT_TRUE(Form().CheckBox1->Checked());
    EXPECT_EQ(Form().Edit1->Text(), "7");
}

// The table button zeroes the counts in the practice object but leaves Label6 at "5". Only the
// next key rewrites the labels, and with the wrong count now 0 the advice does not come back.
TEST_F(ProgressionTest, ATableButtonEndsTheAdvice) {
    for (int i = 0; i < 5; ++i) {
        AnswerWrong();
    }
    Click(*Form().SpeedButton2); // table 3
    EXPECT_EQ(Form().Label6->Caption(), "5") << "the old count stays until the next key";
    Click(*Form().CheckBox1);
    Type("1");
    EXPECT_EQ(Form().Label6->Caption(), "0");
    EXPECT_FALSE(Form().CheckBox1->Checked());
    EXPECT_TRUE(Form().Edit1->Visible());
}

// After 49 right answers the box still sits at its usual place with Tag 0. The fiftieth sets Tag 1
// and moves the box left, and Expected then compares with Label1.
TEST_F(ProgressionTest, TheFiftiethRightAnswerTurnsTheQuestionsAround) {
    for (int i = 0; i < 49; ++i) {
        AnswerRight();
    }
    EXPECT_EQ(Message(), "Das ist richtig!!");
    EXPECT_EQ(Form().Edit1->Tag(), 0);
    EXPECT_EQ(PlaceOf(*Form().Edit1), (Place{305, 77, 152, 117}));

    AnswerRight();
    EXPECT_EQ(Message(), "Gut! Versuchen Sie es jetzt mal umgekehrt.");
    EXPECT_EQ(Form().Edit1->Tag(), 1);
    EXPECT_EQ(PlaceOf(*Form().Edit1), (Place{7, 77, 105, 117}));
    EXPECT_EQ(Form().Label5->Caption(), "50");

    // The next answer is compared with the first factor; the product is in view.
    const std::string product = Form().Label4->Caption();
    // The product is now wrong, so the right count drops from 50 to 49. Setting it back to 50 and
    // answering with Label1's factor gives 51.
    Type(product);
    Enter();
    EXPECT_EQ(Message(), "Das ist falsch!!");
    EXPECT_EQ(Practice().RightCount, 49);
    Practice().RightCount = 50;
    Type(Form().Label1->Caption());
    Enter();
    EXPECT_EQ(Message(), "Das ist richtig!!");
    EXPECT_EQ(Practice().RightCount, 51);
}

// The reverse rule tests for a right count of exactly 50 on each key, so even a filtered letter
// shows the message again on the cleared panel.
TEST_F(ProgressionTest, WhileTheRightCountStaysAtFiftyEveryKeyRepeatsTheReverseRule) {
    Practice().RightCount = 50;
    Form().Panel1->SetCaption("");
    Type("a");
    EXPECT_EQ(Message(), "Gut! Versuchen Sie es jetzt mal umgekehrt.");
    EXPECT_EQ(Form().Edit1->Tag(), 1);
}

// The two wrong answers leave the right count at 0 and the wrong count at 2; 99 right answers then
// pass fifty, so reverse mode (Tag 1) is on.
TEST_F(ProgressionTest, TheHundredthRightAnswerPraisesAndStartsAfresh) {
    AnswerWrong();
    AnswerWrong(); // the right count stays at 0, the wrong count is 2
    for (int i = 0; i < 99; ++i) {
        AnswerRight();
    }
    EXPECT_EQ(Form().Edit1->Tag(), 1);
    Click(*Form().SpeedButton8); // table 9, which resets the counts ...
    Practice().RightCount = 99;  // ... so bring the right count back
    Practice().WrongCount = 2;
    // Tag is still 1 after the table button, so Expected answers with Label1, and this answer
    // raises the right count to 100.
    AnswerRight();

    EXPECT_EQ(Message(), "Sehr gut!! Sie können das ein mal 9 noch!");
    EXPECT_EQ(Form().Edit1->Tag(), 0);
    // These coordinates differ from the normal place checked at the 49th answer, {305, 77}; the
    // test pins exactly what each rule sets.
    EXPECT_EQ(PlaceOf(*Form().Edit1), (Place{304, 79, 152, 117}));
    EXPECT_EQ(Practice().RightCount, 0);
    EXPECT_EQ(Practice().WrongCount, 0);
    EXPECT_EQ(Form().Label5->Caption(), "100") << "the labels lag one key behind";
    EXPECT_EQ(Form().Label6->Caption(), "2");

    // The next key rewrites both labels from the counts that the praise rule reset.
    Type("5");
    EXPECT_EQ(Form().Label5->Caption(), "0");
    EXPECT_EQ(Form().Label6->Caption(), "0");

    // An Enter judges first and shows the counts after judging.
    Form().Edit1->Clear();
    AnswerRight();
    EXPECT_EQ(Form().Label5->Caption(), "1");
    EXPECT_EQ(Message(), "Das ist richtig!!");
}

// With 49 right and 5 wrong, one right answer meets both thresholds. The check box shows the
// advice rule ran, and the panel ends with the reverse message, so the reverse rule runs after it
// and overwrites the panel.
TEST_F(ProgressionTest, AFiftiethRightAnswerWithFiveWrongOnesEndsWithTheReverseMessage) {
    Practice().RightCount = 49;
    Practice().WrongCount = 5;
    AnswerRight();
    EXPECT_EQ(Message(), "Gut! Versuchen Sie es jetzt mal umgekehrt.");
    EXPECT_TRUE(Form().CheckBox1->Checked()) << "the advice ran first";
}

} // namespace
