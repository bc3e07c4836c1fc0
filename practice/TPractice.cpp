/*
 * Runs one multiplication drill over shared form controls: DrawQuestion fills the factor, table
 * and product labels, and every key typed into the answer box passes through Edit1KeyPress, which
 * judges on Enter, shows the counts and applies the advice, reverse and completion rules. Judge
 * reads the expected answer back from label captions, not from Factor or Product.
 */
#include "practice/TPractice.h"

#include "platform/Keys.h"
#include "practice/Messages.h"

#include <chrono>
#include <string>

namespace {

constexpr std::int32_t AdviceWrongCount = 5;
constexpr std::int32_t ReverseRightCount = 50;
constexpr std::int32_t CompletionRightCount = 100;

struct BoxPlace {
    int Left, Top, Width, Height;
};
// Over Label1, for reverse questions.
constexpr BoxPlace ReversePlace{7, 77, 105, 117};
// Over Label4 again after reverse mode: two pixels lower and one further left than the
// box's design place (305, 77), where the box has always gone back to; the product label
// still lies under it.
constexpr BoxPlace NormalPlace{304, 79, 152, 117};

std::string ToText(std::int32_t value) {
    return std::to_string(value);
}

bool PassesKeyFilter(char key) {
    return key == Keys::Backspace || key == '.' || (key >= '0' && key <= '9');
}

} // namespace

void TPractice::Randomize() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Only the low 32 bits of the microsecond count reach the generator.
    Seed(static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}

void TPractice::DrawQuestion() {
    // Needs UpperLimit of at least 1: with 10 the draw gives 0 to 9 and Factor 1 to 10, so table 7
    // and a draw of 3 show 4 and 28.
    std::uniform_int_distribution<std::int32_t> draw(0, UpperLimit - 1);
    Factor = draw(random_) + 1;
    c_.Label1.SetCaption(ToText(Factor));
    c_.Label3.SetCaption(ToText(Multiplier));
    Product = Factor * Multiplier;
    c_.Label4.SetCaption(ToText(Product));
}

void TPractice::SelectTable(std::int32_t n) {
    Multiplier = n;
    RightCount = 0;
    WrongCount = 0;
    DrawQuestion();
}

void TPractice::SelectLimit(std::int32_t limit) {
    c_.Label10.SetCaption(ToText(limit));
    UpperLimit = limit;
}

void TPractice::MoveAnswerBox(int left, int top, int width, int height) {
    c_.Edit1.SetLeft(left);
    c_.Edit1.SetTop(top);
    c_.Edit1.SetWidth(width);
    c_.Edit1.SetHeight(height);
}

void TPractice::Judge() {
    // A nonzero Tag means reverse mode, where the factor must be typed; the match is on exact
    // text, so "028" against "28" is wrong.
    const std::string expected = c_.Edit1.Tag() != 0 ? c_.Label1.Caption() : c_.Label4.Caption();
    if (c_.Edit1.Text() == expected) {
        ++RightCount;
        c_.Panel1.SetCaption(MessageText(TMessage::Right, {}));
    } else {
        ++WrongCount;
        // A wrong answer also takes back one right answer, never going below zero.
        if (RightCount > 0) {
            --RightCount;
        }
        c_.Panel1.SetCaption(MessageText(TMessage::Wrong, {}));
    }
    DrawQuestion();
    c_.Edit1.Clear();
}

void TPractice::Edit1KeyPress(char& Key) {
    if (Key == Keys::Enter) {
        // Clearing the key keeps Enter out of the box, which Judge then empties for the next
        // question.
        Key = '\0';
        Judge();
    }

    c_.Label5.SetCaption(ToText(RightCount));
    c_.Label6.SetCaption(ToText(WrongCount));

    // The rules look at the counts on every key, in this order, so a later message replaces
    // an earlier one.
    if (WrongCount >= AdviceWrongCount) {
        c_.Panel1.SetCaption(MessageText(TMessage::Advice, c_.Label3.Caption()));
        c_.CheckBox1.SetChecked(true);
    }
    // An equality test, so the rule fires again on each key while the count stays at 50;
    // completion at 100 resets both counts.
    if (RightCount == ReverseRightCount) {
        c_.Edit1.SetTag(1);
        MoveAnswerBox(ReversePlace.Left, ReversePlace.Top, ReversePlace.Width, ReversePlace.Height);
        c_.Panel1.SetCaption(MessageText(TMessage::Reverse, {}));
    }
    if (RightCount == CompletionRightCount) {
        c_.Panel1.SetCaption(MessageText(TMessage::Praise, c_.Label3.Caption()));
        c_.Edit1.SetTag(0);
        MoveAnswerBox(NormalPlace.Left, NormalPlace.Top, NormalPlace.Width, NormalPlace.Height);
        RightCount = 0;
        WrongCount = 0;
    }

    // Only digits, the point and Backspace reach the box.
    if (!PassesKeyFilter(Key)) {
        Key = '\0';
    }
}
