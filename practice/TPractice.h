#pragma once

#include "platform/TCheckBox.h"
#include "platform/TEdit.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"

#include <cstdint>
#include <random>

// The controls of the main window that hold part of the practice state: the question is
// kept as the label texts, reverse mode as Edit1's Tag, memorize mode as CheckBox1's state.
struct TPracticeControls {
    TLabel& Label1;  // the first factor
    TLabel& Label3;  // the table
    TLabel& Label4;  // the product
    TLabel& Label5;  // right answers
    TLabel& Label6;  // wrong answers
    TLabel& Label10; // the upper limit
    TEdit& Edit1;    // the answer box
    TPanel& Panel1;  // the message panel
    TCheckBox& CheckBox1;
};

// The practice run: the table, the limit, the question on show, the counts, and the rules
// that judge each key typed into the answer box.
class TPractice {
public:
    explicit TPractice(const TPracticeControls& controls) : c_(controls) {}

    std::int32_t Multiplier = 0;
    std::int32_t UpperLimit = 0;
    std::int32_t Factor = 0;
    std::int32_t Product = 0;
    std::int32_t RightCount = 0;
    std::int32_t WrongCount = 0;

    // Seeds the generator from the clock; done once per run.
    void Randomize();
    void Seed(std::uint32_t seed) { random_.seed(seed); }

    void DrawQuestion();
    void SelectTable(std::int32_t n);
    // The limit buttons: show the limit and use it from the next question on.
    void SelectLimit(std::int32_t limit);
    // Runs for every character typed into the answer box, before it is inserted.
    void Edit1KeyPress(char& Key);

private:
    void Judge();
    void MoveAnswerBox(int left, int top, int width, int height);

    TPracticeControls c_;
    std::mt19937 random_;
};
