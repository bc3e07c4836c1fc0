// Judging one answer: the box's text against the answer label, as exact strings.

#include "PracticeWindow.h"

#include <array>

namespace {

struct Comparison {
    const char* Typed;
    const char* Shown; // the product on show in Label4
    bool Right;
};

constexpr std::array<Comparison, 8> Comparisons{{
    {"8", "8", true},
    {"08", "8", false}, // a leading zero makes another string
    {"020", "20", false},
    {"8.", "8", false}, // the full stop is let into the box, but never right
    {".", "", false},
    {"", "8", false}, // Enter on an empty box
    {"", "", true},   // an empty box equals an empty product label
    {"180", "180", true},
}};

using JudgingTest = PracticeWindow;

TEST_F(JudgingTest, ComparesTheBoxWithTheAnswerLabelAsExactStrings) {
    for (const Comparison& c : Comparisons) {
        SCOPED_TRACE(std::string("typed '") + c.Typed + "', shown '" + c.Shown + "'");
        Practice().RightCount = 3;
        Practice().WrongCount = 0;
        Form().Label4->SetCaption(c.Shown);
        Type(c.Typed);
        ASSERT_EQ(Form().Edit1->Text(), c.Typed);
        Enter();
        EXPECT_EQ(Message(), c.Right ? "Das ist richtig!!" : "Das ist falsch!!");
        EXPECT_EQ(Practice().RightCount, c.Right ? 4 : 2);
        EXPECT_EQ(Practice().WrongCount, c.Right ? 0 : 1);
        EXPECT_EQ(Form().Label5->Caption(), c.Right ? "4" : "2");
        EXPECT_EQ(Form().Label6->Caption(), c.Right ? "0" : "1");
        EXPECT_EQ(Form().Edit1->Text(), "") << "the box is emptied after judging";
    }
}

TEST_F(JudgingTest, EveryJudgedAnswerDrawsTheNextQuestion) {
    for (int i = 0; i < 20; ++i) {
        const int before = Practice().Factor;
        AnswerRight();
        const TPractice& p = Practice();
        EXPECT_EQ(p.Product, p.Factor * p.Multiplier);
        EXPECT_EQ(Question(), std::to_string(p.Factor) + "*2=" + std::to_string(p.Product));
        if (p.Factor != before) {
            return; // a new factor came up; some draws repeat the old one
        }
    }
    FAIL() << "twenty draws in a row gave the same factor";
}

TEST_F(JudgingTest, TheRightCountNeverFallsBelowZero) {
    AnswerWrong();
    EXPECT_EQ(Practice().RightCount, 0);
    EXPECT_EQ(Practice().WrongCount, 1);
    AnswerRight();
    AnswerRight();
    AnswerWrong();
    EXPECT_EQ(Practice().RightCount, 1);
    EXPECT_EQ(Practice().WrongCount, 2);
    EXPECT_EQ(Form().Label5->Caption(), "1");
    EXPECT_EQ(Form().Label6->Caption(), "2");
}

// The counter labels are rewritten on every key, not only on Enter.
TEST_F(JudgingTest, EveryKeyShowsTheCounts) {
    Practice().RightCount = 7;
    Practice().WrongCount = 2;
    Type("a");
    EXPECT_EQ(Form().Label5->Caption(), "7");
    EXPECT_EQ(Form().Label6->Caption(), "2");
    EXPECT_EQ(Form().Edit1->Text(), "");
}

// A window that opened without a question would judge a first Enter on the empty box right
// against the empty product label. The first question is drawn when the window appears.
TEST_F(JudgingTest, TheFirstAnswerIsJudgedAgainstARealQuestion) {
    EXPECT_GE(Practice().Factor, 1);
    EXPECT_LE(Practice().Factor, 10);
    EXPECT_EQ(Form().Label3->Caption(), "2");
    EXPECT_EQ(Form().Label4->Caption(), std::to_string(Practice().Factor * 2));
    Enter();
    EXPECT_EQ(Message(), "Das ist falsch!!");
    EXPECT_EQ(Practice().RightCount, 0);
    EXPECT_EQ(Practice().WrongCount, 1);
}

} // namespace
