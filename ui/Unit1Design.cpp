// The design of the main window: every control with its place, size, texts, font, colours
// and settings, created in design order, which is also the stacking order.

#include "resources/Artwork.h"
#include "ui/StoredPictures.h"
#include "ui/Unit1.h"

namespace {

const TFont FontA{"Times New Roman", 96, true, clYellow}; // the question and the answer box
// Red, for the limit text and the wrong-answer count; FontC in blue is for the right-answer count.
const TFont FontB{"Times New Roman", 13, true, clRed};
const TFont FontC{"Times New Roman", 13, true, clBlue};
const TFont FontD{"Times New Roman", 21, true, clWindowText}; // the message panel

// One row for a table or limit button, which the loop in CreateControls turns into a button;
// Member is the TForm1 field where the new button is stored.
struct PictureButton {
    TSpeedButton* TForm1::*Member;
    const char* Name;
    int Left;
    int Width;
    const char* Hint;
    const char* Shows; // the text of its picture, for screen readers
    const char* Key;   // clicks it from the keyboard, without typing into the answer box
    // Both glyph functions are called with GlyphNumber, the table or limit that the button
    // selects.
    Artwork::Bytes (*Glyph)(int);
    Artwork::Bytes (*LargeGlyph)(int); // the same at twice the size
    int GlyphNumber;
};

// Row order is creation order. The table buttons start at 9 and step about 52 pixels, each 45
// wide. The limit buttons follow, with SpeedButton10 at 494 made before SpeedButton9 at 428.
constexpr PictureButton PictureButtons[] = {
    {&TForm1::SpeedButton1, "SpeedButton1", 9, 45, "Hier lernen Sie mit x 2.", "x 2", "F2",
     Artwork::TableGlyph, Artwork::TableGlyph2x, 2},
    {&TForm1::SpeedButton2, "SpeedButton2", 60, 45, "Hier lernen Sie mit x 3.", "x 3", "F3",
     Artwork::TableGlyph, Artwork::TableGlyph2x, 3},
    {&TForm1::SpeedButton3, "SpeedButton3", 111, 45, "Hier lernen Sie mit x 4.", "x 4", "F4",
     Artwork::TableGlyph, Artwork::TableGlyph2x, 4},
    {&TForm1::SpeedButton4, "SpeedButton4", 163, 45, "Hier lernen Sie mit x 5.", "x 5", "F5",
     Artwork::TableGlyph, Artwork::TableGlyph2x, 5},
    {&TForm1::SpeedButton5, "SpeedButton5", 215, 45, "Hier lernen Sie mit x 6.", "x 6", "F6",
     Artwork::TableGlyph, Artwork::TableGlyph2x, 6},
    {&TForm1::SpeedButton6, "SpeedButton6", 267, 45, "Hier lernen Sie mit x 7.", "x 7", "F7",
     Artwork::TableGlyph, Artwork::TableGlyph2x, 7},
    {&TForm1::SpeedButton7, "SpeedButton7", 319, 45, "Hier lernen Sie mit x 8.", "x 8", "F8",
     Artwork::TableGlyph, Artwork::TableGlyph2x, 8},
    {&TForm1::SpeedButton8, "SpeedButton8", 371, 45, "Hier lernen Sie mit x 9.", "x 9", "F9",
     Artwork::TableGlyph, Artwork::TableGlyph2x, 9},
    {&TForm1::SpeedButton10, "SpeedButton10", 494, 60,
     "Hier können Sie bestimmen, ob Sie bis 20 lernen wollen.", "Bis 20", "Ctrl+2",
     Artwork::LimitGlyph, Artwork::LimitGlyph2x, 20},
    {&TForm1::SpeedButton9, "SpeedButton9", 428, 61,
     "Hier können Sie bestimmen, ob Sie bis 10 lernen wollen.", "Bis 10", "Ctrl+1",
     Artwork::LimitGlyph, Artwork::LimitGlyph2x, 10},
};

// Shared by all rows: 7 + 36 = 43 pixels keeps the buttons inside Panel3's height of 50.
constexpr int PictureButtonTop = 7;
constexpr int PictureButtonHeight = 36;

} // namespace

void TForm1::CreateControls() {
    SetName("Form1");
    SetCaption("Zahlorin v 1.0 Beta");
    SetClientSize(600, 349);
    SetPosition(poScreenCenter);
    SetColor(clBtnFace);

    // The background comes first, so that every other control lies above it. It is one
    // pixel wider and taller than the client area.
    SRGradient1 = Create<TSRGradient>(*this, "SRGradient1");
    SRGradient1->SetBounds(0, 0, 601, 350);
    SRGradient1->SetStyle(TGradientStyle::gsVertical);
    SRGradient1->SetStartColor(TStartColor::scLime);
    SRGradient1->SetEndColor(TEndColor::ecBlack);
    SRGradient1->SetDirection(TGradientDirection::gdDownRight);
    SRGradient1->SetStepWidth(1);
    SRGradient1->SetBuffered(true);

    // Label1, Label2 and Label3 form the question: the first factor, the sign text and the second
    // factor; 10 and 2 are the captions from the design.
    Label1 = Create<TLabel>(*this, "Label1");
    Label1->SetBounds(12, 74, 96, 109);
    Label1->SetAutoSize(false);
    Label1->SetAlignment(taCenter);
    Label1->SetFont(FontA);
    Label1->SetCaption("10");

    Label2 = Create<TLabel>(*this, "Label2");
    Label2->SetBounds(111, 83, 175, 109);
    Label2->SetFont(FontA);
    // Label3 at 167 lies over the spaces of this caption and, being made later, lies above it.
    Label2->SetCaption("*   =");

    Label3 = Create<TLabel>(*this, "Label3");
    Label3->SetBounds(167, 74, 48, 109);
    Label3->SetFont(FontA);
    Label3->SetCaption("2");

    // Opaque and green, in almost the answer box's bounds, so Label4 fills the same place when
    // Edit1 is hidden; Edit1 is made later and lies above it.
    Label4 = Create<TLabel>(*this, "Label4");
    Label4->SetBounds(305, 80, 151, 115);
    Label4->SetAutoSize(false);
    Label4->SetFont(FontA);
    Label4->SetTransparent(false);
    Label4->SetColor(clGreen);

    Image1 = Create<TImage>(*this, "Image1");
    Image1->SetBounds(45, 301, 350, 50);
    Image1->SetCursor(crHandPoint);
    Image1->SetHint("Hier geht's, zu meiner Homepage!");
    Image1->SetAccessibleName("Homepage");
    Image1->SetAutoSize(true);
    // Read now from the embedded JPEG by class name, which needs TJPEGImage registered first.
    ReadStoredPicture(Image1->Picture(), "TJPEGImage", Artwork::HomepageBanner());
    // The pictures at twice the size are read only when a screen of more than 100 % draws them.
    Image1->SetLargePicture([](TPicture& Large) {
        ReadStoredPicture(Large, "TJPEGImage", Artwork::HomepageBanner2x());
    });

    Image2 = Create<TImage>(*this, "Image2");
    Image2->SetBounds(93, 8, 400, 60);
    Image2->SetAutoSize(true);
    Image2->SetTransparent(true);
    // The title banner is a GIF, stored the same way under the GIF class name.
    ReadStoredPicture(Image2->Picture(), "TGIFImage", Artwork::TitleBanner());
    Image2->SetLargePicture(
        [](TPicture& Large) { ReadStoredPicture(Large, "TGIFImage", Artwork::TitleBanner2x()); });
    Image2->SetAccessibleName("Zahlorin v 1.0 Beta");

    Label9 = Create<TLabel>(*this, "Label9");
    Label9->SetBounds(451, 257, 97, 15);
    Label9->SetFont(FontB);
    Label9->SetCaption("Sie üben jetzt bis:");

    Label10 = Create<TLabel>(*this, "Label10");
    Label10->SetBounds(555, 258, 14, 15);
    Label10->SetFont(FontB);
    Label10->SetCaption("10");
    // Links the caption to the value it names.
    Label9->SetLabelFor(*Label10);

    Button1 = Create<TButton>(*this, "Button1");
    Button1->SetBounds(476, 125, 105, 24);
    Button1->SetCaption("&Weiter nächstes");
    // Off until CheckBox1 is checked, which is when Next is used.
    Button1->SetEnabled(false);
    Button1->SetCursor(crHandPoint);

    Button2 = Create<TButton>(*this, "Button2");
    Button2->SetBounds(476, 160, 105, 24);
    Button2->SetCaption("&Keine lust mehr !!!!");
    Button2->SetCursor(crHandPoint);
    Button2->SetHint("Hier können Sie das Programm beenden.");

    Edit1 = Create<TEdit>(*this, "Edit1");
    // An edit box's height is its font's line height plus 8: 117 for this font.
    Edit1->SetBounds(305, 77, 152, 117);
    Edit1->SetFont(FontA);
    Edit1->SetColor(clGreen);
    Edit1->SetMaxLength(3);
    Edit1->SetCursor(crIBeam);
    Edit1->SetHint("Hier können Sie die Zahlen eingeben.");
    Edit1->SetAccessibleName("Antwort"); // its description is the question (Unit1.cpp)
    // Tag 0 means normal questions; QuestionInWords reads any other value as a reverse question.
    Edit1->SetTag(0);

    Panel1 = Create<TPanel>(*this, "Panel1");
    Panel1->SetBounds(13, 263, 421, 32);
    Panel1->SetFont(FontD);
    Panel1->SetBorderStyle(bsSingle);
    Panel1->SetBevelOuter(bvSpace);
    Panel1->SetBevelInner(bvLowered);
    Panel1->SetBevelWidth(1);
    Panel1->SetAccessibleName("Meldung");
    // Panel1 is the control that TellScreenReaders announces from.
    Panel1->SetAnnouncing();

    Panel2 = Create<TPanel>(*this, "Panel2");
    Panel2->SetBounds(443, 276, 139, 65);
    Panel2->SetBorderStyle(bsSingle);
    Panel2->SetBevelOuter(bvRaised);
    Panel2->SetBevelInner(bvNone);
    Panel2->SetBevelWidth(2);

    // Created on Panel2, so these bounds are relative to it: Label5 and Label6 are the right and
    // wrong counts beside Label7 and Label8.
    Label5 = Create<TLabel>(*Panel2, "Label5");
    Label5->SetBounds(101, 6, 7, 15);
    Label5->SetFont(FontC);
    Label5->SetCaption("0");

    Label6 = Create<TLabel>(*Panel2, "Label6");
    Label6->SetBounds(101, 24, 7, 15);
    Label6->SetFont(FontB);
    Label6->SetCaption("0");

    Label7 = Create<TLabel>(*Panel2, "Label7");
    Label7->SetBounds(13, 6, 84, 13);
    Label7->SetCaption("Bis jetzt Richtig ! :");

    Label8 = Create<TLabel>(*Panel2, "Label8");
    Label8->SetBounds(14, 24, 82, 13);
    Label8->SetCaption("Bis jetzt Falsch ! :");
    Label7->SetLabelFor(*Label5);
    Label8->SetLabelFor(*Label6);

    // The check box sits in Panel2 below the counts, ending at 40 + 17 = 57 of the panel's 65.
    CheckBox1 = Create<TCheckBox>(*Panel2, "CheckBox1");
    CheckBox1->SetBounds(11, 40, 114, 17);
    CheckBox1->SetCaption("Erst mal einprägen !!");
    CheckBox1->SetCursor(crHandPoint);
    CheckBox1->SetHint("Hier können Sie sich erst mal die Zahlen anschauen.");

    Panel3 = Create<TPanel>(*this, "Panel3");
    Panel3->SetBounds(15, 205, 566, 50);
    Panel3->SetBorderStyle(bsNone);
    Panel3->SetBevelOuter(bvRaised);
    Panel3->SetBevelInner(bvLowered);
    Panel3->SetBevelWidth(2);

    for (const PictureButton& entry : PictureButtons) {
        // The buttons go on Panel3, so Left and PictureButtonTop are relative to that panel.
        TSpeedButton* button = Create<TSpeedButton>(*Panel3, entry.Name);
        button->SetBounds(entry.Left, PictureButtonTop, entry.Width, PictureButtonHeight);
        button->SetCursor(crHandPoint);
        button->SetHint(entry.Hint);
        button->SetAccessibleName(entry.Shows);
        button->SetShortcut(entry.Key);
        ReadGlyph(button->Glyph(), entry.Glyph(entry.GlyphNumber));
        // entry refers to an element of the constexpr array, which has static storage, so the
        // reference stays valid when the large glyph is read later.
        button->SetLargeGlyph(
            [&entry](TBitmap& Large) { ReadGlyph(Large, entry.LargeGlyph(entry.GlyphNumber)); });
        // Stores the button in the TForm1 field that the row names, which WireEvents later reads.
        this->*entry.Member = button;
    }

    // Made last, after Panel3, but placed with Button1 and Button2 in the right-hand column.
    Button4 = Create<TButton>(*this, "Button4");
    Button4->SetBounds(476, 89, 105, 25);
    Button4->SetCaption("Das richtige &Zeigen");
    Button4->SetCursor(crHandPoint);
    Button4->SetHint("Hier können Sie sich das richtige anzeigen lassen.");

    // The answer box has the focus at start and leads the tab order; the picture buttons are not
    // in the tab order and are reached by their Key shortcuts.
    SetActiveControl(Edit1);
    SetTabOrder({Edit1, Button4, Button2, Button1, CheckBox1});
}
