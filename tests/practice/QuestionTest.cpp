// Drawing questions, choosing the table and the limit, and the key filter.

#include "PracticeWindow.h"

#include <array>
#include <set>

namespace {

using QuestionTest = PracticeWindow;

// A freshly shown window practises table 2 up to 10, shows the limit in Label10, and has no counts
// yet.
TEST_F(QuestionTest, StartsWithTableTwoLimitTenAndNoCounts) {
    EXPECT_EQ(Practice().Multiplier, 2);
    EXPECT_EQ(Practice().UpperLimit, 10);
    EXPECT_EQ(Practice().RightCount, 0);
    EXPECT_EQ(Practice().WrongCount, 0);
    EXPECT_EQ(Form().Label10->Caption(), "10");
}

// Button index i chooses table i + 2, from SpeedButton1 for 2 to SpeedButton8 for 9. Two right
// answers and one wrong before each click give counts to reset. The labels keep their text from
// before the click, and the panel keeps the last AnswerWrong's message.
TEST_F(QuestionTest, EachTableButtonChoosesItsTableAndResetsTheCounts) {
    const std::array<TSpeedButton*, 8> buttons{
        Form().SpeedButton1, Form().SpeedButton2, Form().SpeedButton3, Form().SpeedButton4,
        Form().SpeedButton5, Form().SpeedButton6, Form().SpeedButton7, Form().SpeedButton8};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const int table = static_cast<int>(i) + 2;
        SCOPED_TRACE("table " + std::to_string(table));
        AnswerRight();
        AnswerRight();
        AnswerWrong();
        const std::string right = Form().Label5->Caption();
        const std::string wrong = Form().Label6->Caption();
        Click(*buttons[i]);
        EXPECT_EQ(Practice().Multiplier, table);
        EXPECT_EQ(Practice().RightCount, 0);
        EXPECT_EQ(Practice().WrongCount, 0);
        EXPECT_EQ(Form().Label3->Caption(), std::to_string(table));
        EXPECT_EQ(Form().Label4->Caption(), std::to_string(Practice().Factor * table));
        EXPECT_EQ(Form().Label5->Caption(), right) << "counter labels wait for the next key";
        EXPECT_EQ(Form().Label6->Caption(), wrong);
        EXPECT_EQ(Message(), "Das ist falsch!!") << "the message panel is left alone";
    }
}

// One key with 50 right sets Tag 1 and moves the box to Left 7. A table button changes neither,
// nor the box's text "3" or its visibility.
TEST_F(QuestionTest, ATableButtonLeavesReverseModeAndTheBoxAsTheyAre) {
    Practice().RightCount = 50;
    Type("3");
    ASSERT_EQ(Form().Edit1->Tag(), 1);
    Click(*Form().SpeedButton3);
    EXPECT_EQ(Form().Edit1->Tag(), 1);
    EXPECT_EQ(Form().Edit1->Left(), 7);
    EXPECT_EQ(Form().Edit1->Text(), "3");
    EXPECT_TRUE(Form().Edit1->Visible());
}

// SpeedButton10 sets the limit to 20 and SpeedButton9 back to 10. Both change UpperLimit and
// Label10 without drawing a new question or touching the counts.
TEST_F(QuestionTest, TheLimitButtonsKeepTheQuestionOnShow) {
    AnswerRight();
    const std::string question = Question();
    Click(*Form().SpeedButton10);
    EXPECT_EQ(Form().Label10->Caption(), "20");
    EXPECT_EQ(Practice().UpperLimit, 20);
    EXPECT_EQ(Question(), question);
    EXPECT_EQ(Practice().RightCount, 1);

    Click(*Form().SpeedButton9);
    EXPECT_EQ(Form().Label10->Caption(), "10");
    EXPECT_EQ(Practice().UpperLimit, 10);
    EXPECT_EQ(Question(), question);
}

// Table 9 with limit 20 gives at most 9 * 20 = 180, three characters. Over 400 draws, the set's
// size of 20 together with its least and greatest elements, 1 and 20, shows that every factor came
// up and none lay outside.
TEST_F(QuestionTest, FactorsCoverOneToTheLimitAndNothingElse) {
    Click(*Form().SpeedButton8);  // table 9
    Click(*Form().SpeedButton10); // up to 20: products up to 180 fit the three-digit box
    std::set<int> factors;
    for (int i = 0; i < 400; ++i) {
        Practice().DrawQuestion();
        factors.insert(Practice().Factor);
        ASSERT_LE(Form().Label4->Caption().size(), 3u);
    }
    EXPECT_EQ(factors.size(), 20u);
    EXPECT_EQ(*factors.begin(), 1);
    EXPECT_EQ(*factors.rbegin(), 20);

    // A question above 10 stays on show when the limit goes back to 10; the next draw obeys.
    while (Practice().Factor <= 10) {
        Practice().DrawQuestion();
    }
    const std::string question = Question();
    Click(*Form().SpeedButton9);
    EXPECT_EQ(Question(), question);
    for (int i = 0; i < 100; ++i) {
        Practice().DrawQuestion();
        ASSERT_LE(Practice().Factor, 10);
    }
}

// Reseeding with the same value restarts the sequence, so two runs of ten draws after Seed(7)
// build the same question string.
TEST_F(QuestionTest, TheSameSeedDrawsTheSameQuestions) {
    auto draw = [this] {
        std::string questions;
        for (int i = 0; i < 10; ++i) {
            Practice().DrawQuestion();
            questions += Question() + " ";
        }
        return questions;
    };
    Practice().Seed(7);
    const std::string first = draw();
    Practice().Seed(7);
    EXPECT_EQ(draw(), first);
}

// One key and whether Edit1KeyPress leaves it unchanged; a key that is dropped comes back as '\0'.
struct FilterCase {
    char Key;
    bool Kept;
};

constexpr std::array<FilterCase, 16> FilterCases{{
    {'0', true},
    {'5', true},
    {'9', true},
    {'.', true},
    {'\b', true},
    {'\r', false}, // Enter is judged and never reaches the box
    {'a', false},
    {'Z', false},
    {' ', false},
    {'-', false},
    {',', false},
    {'+', false},
    {'\x16', false}, // Ctrl+V
    {'\x1b', false},
    {'\t', false},
    {'\xFC', false}, // Escape, Tab, u umlaut
}};

// The handler is called directly and changes key through its reference. Per the table, digits, '.'
// and Backspace survive, and every other key, Enter included, is zeroed.
TEST_F(QuestionTest, TheKeyFilterLetsOnlyDigitsTheFullStopAndBackspaceThrough) {
    for (const FilterCase& c : FilterCases) {
        // The key is traced as its unsigned number, since control characters and 0xFC would not
        // print readably.
        SCOPED_TRACE("key " + std::to_string(static_cast<unsigned char>(c.Key)));
        char key = c.Key;
        Form().Edit1KeyPress(Form().Edit1, key);
        EXPECT_EQ(key, c.Kept ? c.Key : '\0');
    }
}

} // namespace
