#pragma once

#include "platform/TButton.h"
#include "platform/TCheckBox.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TSRGradient.h"
#include "platform/TSpeedButton.h"
#include "practice/TPractice.h"

#include <memory>
#include <string>

// The main window: the question in large digits, the answer box, the message panel, the
// counters, the table and limit buttons, Next, Show answer, Quit and the home-page banner.
class TForm1 : public TForm {
public:
    TForm1();

    TLabel* Label1;
    TLabel* Label2;
    TButton* Button1;
    TLabel* Label3;
    TLabel* Label4;
    TSRGradient* SRGradient1; // the background, created first of all controls
    TButton* Button2;
    TImage* Image1;
    TImage* Image2;
    TEdit* Edit1;
    TPanel* Panel1;
    TPanel* Panel2;
    TLabel* Label5;
    TLabel* Label6;
    TCheckBox* CheckBox1;
    TLabel* Label7;
    TLabel* Label8;
    TPanel* Panel3;
    TSpeedButton* SpeedButton1;
    TSpeedButton* SpeedButton2;
    TSpeedButton* SpeedButton3;
    TSpeedButton* SpeedButton4;
    TSpeedButton* SpeedButton5;
    TSpeedButton* SpeedButton6;
    TSpeedButton* SpeedButton7;
    TSpeedButton* SpeedButton8;
    TSpeedButton* SpeedButton10;
    TSpeedButton* SpeedButton9;
    TButton* Button4;
    TLabel* Label9;
    TLabel* Label10;

    void Button1Click(TObject* Sender);
    void FormCreate(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void Edit1KeyPress(TObject* Sender, char& Key);
    void Button2Click(TObject* Sender);
    void Image1Click(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void SpeedButton6Click(TObject* Sender);
    void SpeedButton7Click(TObject* Sender);
    void SpeedButton8Click(TObject* Sender);
    void SpeedButton9Click(TObject* Sender);
    void SpeedButton10Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    // Draws the first question when the window first appears, so that the first answer is
    // judged against a real question rather than the empty product label.
    void FormShow(TObject* Sender);

    TPractice& Practice() { return *practice_; }

private:
    void CreateControls();
    void WireEvents();
    // The question as a screen reader says it, for the answer box's description: "7 mal 4",
    // or in reverse questions "mal 4 gleich 28".
    std::string QuestionInWords() const;
    // After each event: the answer box describes the present question, and a judgement or
    // a new message is announced from the message panel, followed by the question, without
    // the focus moving.
    void TellScreenReaders(bool newMessage);

    std::unique_ptr<TPractice> practice_;
};

extern TForm1* Form1;
