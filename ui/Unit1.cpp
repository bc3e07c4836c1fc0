/*
 * Runs the main window. The constructor creates the controls, hands the question, counter and
 * message controls to a TPractice, wires the events and sets the starting values, in that order,
 * because each step uses what the one before made. Most handlers pass the click or key on to the
 * practice object. The wrappers from WireEvents then call TellScreenReaders, which rewrites the
 * descriptions from the question shown and speaks only judgements and changed messages.
 */
#include "ui/Unit1.h"

#include "platform/Keys.h"
#include "platform/Shell.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() {
    CreateControls();
    // The practice object takes references, so CreateControls must already have filled these
    // pointers.
    practice_ = std::make_unique<TPractice>(TPracticeControls{
        *Label1, *Label3, *Label4, *Label5, *Label6, *Label10, *Edit1, *Panel1, *CheckBox1});
    WireEvents();
    // Called directly: it sets Multiplier 2 and UpperLimit 10 before the first show, when FormShow
    // draws the first question.
    FormCreate(this);
}

void TForm1::WireEvents() {
    SetOnShow([this](TObject* sender) {
        FormShow(sender);
        TellScreenReaders(false);
    });
    Edit1->SetOnKeyPress([this](TObject* sender, char& key) {
        // Taken before the handler runs: Enter means an answer is judged, and a caption that
        // differs afterwards means a new message; either one is announced.
        const bool judged = key == Keys::Enter;
        const std::string message = Panel1->Caption();
        Edit1KeyPress(sender, key);
        TellScreenReaders(judged || Panel1->Caption() != message);
    });
    Button1->SetOnClick([this](TObject* sender) {
        Button1Click(sender);
        TellScreenReaders(false);
    });
    // These handlers leave the screen-reader descriptions as they were.
    Button2->SetOnClick([this](TObject* sender) { Button2Click(sender); });
    Button4->SetOnClick([this](TObject* sender) { Button4Click(sender); });
    CheckBox1->SetOnClick([this](TObject* sender) { CheckBox1Click(sender); });
    Image1->SetOnClick([this](TObject* sender) { Image1Click(sender); });

    // The table and limit buttons share one wrapper, so each of them also refreshes the
    // descriptions after its handler.
    const struct {
        TSpeedButton* Button;
        void (TForm1::*Handler)(TObject*);
    } pictureButtons[] = {
        {SpeedButton1, &TForm1::SpeedButton1Click}, {SpeedButton2, &TForm1::SpeedButton2Click},
        {SpeedButton3, &TForm1::SpeedButton3Click}, {SpeedButton4, &TForm1::SpeedButton4Click},
        {SpeedButton5, &TForm1::SpeedButton5Click}, {SpeedButton6, &TForm1::SpeedButton6Click},
        {SpeedButton7, &TForm1::SpeedButton7Click}, {SpeedButton8, &TForm1::SpeedButton8Click},
        {SpeedButton9, &TForm1::SpeedButton9Click}, {SpeedButton10, &TForm1::SpeedButton10Click},
    };
    for (const auto& entry : pictureButtons) {
        // The member pointer is copied into the lambda because the array ends with this function.
        entry.Button->SetOnClick([this, handler = entry.Handler](TObject* sender) {
            (this->*handler)(sender);
            TellScreenReaders(false);
        });
    }
}

std::string TForm1::QuestionInWords() const {
    if (Edit1->Tag() != 0) { // reverse questions: the first factor is asked
        return "mal " + Label3->Caption() + " gleich " + Label4->Caption();
    }
    return Label1->Caption() + " mal " + Label3->Caption();
}

void TForm1::TellScreenReaders(bool newMessage) {
    const std::string question = QuestionInWords();
    Edit1->SetAccessibleDescription(question);
    Panel1->SetAccessibleDescription(question); // said after the message
    if (newMessage) {
        // Only judgements and new messages are spoken; other events only update the descriptions.
        Panel1->Announce();
    }
}

void TForm1::Button1Click(TObject*) {
    practice_->DrawQuestion();
    // Next is enabled only while CheckBox1 is checked, and the answer box then stays hidden.
    Edit1->SetVisible(false);
}

void TForm1::FormCreate(TObject*) {
    practice_->Multiplier = 2;
    practice_->Randomize();
    practice_->UpperLimit = 10;
}

void TForm1::CheckBox1Click(TObject*) {
    // Checked: Show answer goes off, Next comes on, and Label4, which the box otherwise covers, is
    // shown.
    if (CheckBox1->Checked()) {
        Button4->SetEnabled(false);
        Button1->SetEnabled(true);
        Label4->SetVisible(true);
        Edit1->SetVisible(false);
    } else {
        Button4->SetEnabled(true);
        Edit1->SetVisible(true);
        Button1->SetEnabled(false);
    }
}

void TForm1::Edit1KeyPress(TObject*, char& Key) {
    practice_->Edit1KeyPress(Key);
}

void TForm1::Button2Click(TObject*) {
    Close();
}

void TForm1::Image1Click(TObject*) {
    ShellOpen(ZAHLORIN_HOMEPAGE);
}

// Buttons 1 to 8 select the tables 2 to 9; buttons 9 and 10 select the limits 10 and 20.
void TForm1::SpeedButton1Click(TObject*) {
    practice_->SelectTable(2);
}
void TForm1::SpeedButton2Click(TObject*) {
    practice_->SelectTable(3);
}
void TForm1::SpeedButton3Click(TObject*) {
    practice_->SelectTable(4);
}
void TForm1::SpeedButton4Click(TObject*) {
    practice_->SelectTable(5);
}
void TForm1::SpeedButton5Click(TObject*) {
    practice_->SelectTable(6);
}
void TForm1::SpeedButton6Click(TObject*) {
    practice_->SelectTable(7);
}
void TForm1::SpeedButton7Click(TObject*) {
    practice_->SelectTable(8);
}
void TForm1::SpeedButton8Click(TObject*) {
    practice_->SelectTable(9);
}
void TForm1::SpeedButton9Click(TObject*) {
    practice_->SelectLimit(10);
}
void TForm1::SpeedButton10Click(TObject*) {
    practice_->SelectLimit(20);
}

void TForm1::Button4Click(TObject*) {
    const bool show = !Edit1->Visible();
    Edit1->SetVisible(show);
    // Shown again by its key while the focus is in no control (it fell to the window when
    // the focused box was hidden), the box takes the focus back, so typing reaches it.
    if (show && !Button1->Focused() && !Button2->Focused() && !Button4->Focused() &&
        !CheckBox1->Focused()) {
        Edit1->SetFocus();
    }
}

void TForm1::FormShow(TObject*) {
    if (practice_->Factor == 0) { // no question drawn yet
        practice_->DrawQuestion();
    }
}
