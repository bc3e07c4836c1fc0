// The main window against its design: every control's place, size, text, font, state,
// hint and cursor, and the tab order.

#include "platform/qt/ControlPeer.h"
#include "ui/Unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QStyle>
#include <QWidget>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

// One font of the design: the face the design names, the family the face resolves to on this
// machine, the pixel height, boldness and an optional colour.
struct DesignFont {
    const char* Face;
    const char* Substitute; // what the font substitution makes of it here
    int Height;
    bool Bold;
    std::optional<QRgb> Color; // none: the palette's window text, as the desktop sets it
};

constexpr DesignFont A{"Times New Roman", "Liberation Serif", 96, true, 0xFFFF00}; // yellow
constexpr DesignFont B{"Times New Roman", "Liberation Serif", 13, true, 0xFF0000}; // red
constexpr DesignFont C{"Times New Roman", "Liberation Serif", 13, true, 0x0000FF}; // blue
constexpr DesignFont D{"Times New Roman", "Liberation Serif", 21, true, std::nullopt};
// W is the font of the buttons, panels and small labels; "MS Sans Serif" is expected to resolve to
// "Liberation Sans".
constexpr DesignFont W{"MS Sans Serif", "Liberation Sans", 11, false, std::nullopt};

// One control as designed. Left and Top are measured in the client area of the control named in
// Parent, which is "Form1" for the window itself.
struct DesignRow {
    const char* Name;
    const char* Parent;
    int Left, Top, Width, Height;
    bool AutoSize; // sized to its text: the width follows this machine's font metrics
    const char* Text;
    DesignFont Font;
    bool Enabled;
    const char* Hint;
    Qt::CursorShape Cursor;
};

// These aliases keep the rows of the design table on short lines.
constexpr Qt::CursorShape Arrow = Qt::ArrowCursor;
constexpr Qt::CursorShape Hand = Qt::PointingHandCursor;
constexpr Qt::CursorShape IBeam = Qt::IBeamCursor;

constexpr const char* NoHint = "";
// The name that ParentName reports for a control placed directly on the window.
constexpr const char* Form = "Form1";
constexpr const char* Panel2 = "Panel2";
constexpr const char* Panel3 = "Panel3";

// The design table, in creation order.
const std::array<DesignRow, 30> Design{{
    {"Label1", Form, 12, 74, 96, 109, false, "10", A, true, NoHint, Arrow},
    {"Label2", Form, 111, 83, 175, 109, true, "*   =", A, true, NoHint, Arrow},
    {"Label3", Form, 167, 74, 48, 109, true, "2", A, true, NoHint, Arrow},
    {"Label4", Form, 305, 80, 151, 115, false, "", A, true, NoHint, Arrow},
    {"Image1", Form, 45, 301, 350, 50, false, "", W, true, "Hier geht's, zu meiner Homepage!",
     Hand},
    {"Image2", Form, 93, 8, 400, 60, false, "", W, true, NoHint, Arrow},
    {"Label9", Form, 451, 257, 97, 15, true, "Sie üben jetzt bis:", B, true, NoHint, Arrow},
    {"Label10", Form, 555, 258, 14, 15, true, "10", B, true, NoHint, Arrow},
    {"Button1", Form, 476, 125, 105, 24, false, "&Weiter nächstes", W, false, NoHint, Hand},
    {"Button2", Form, 476, 160, 105, 24, false, "&Keine lust mehr !!!!", W, true,
     "Hier können Sie das Programm beenden.", Hand},
    {"Edit1", Form, 305, 77, 152, 117, false, "", A, true, "Hier können Sie die Zahlen eingeben.",
     IBeam},
    {"Panel1", Form, 13, 263, 421, 32, false, "", D, true, NoHint, Arrow},
    {"Panel2", Form, 443, 276, 139, 65, false, "", W, true, NoHint, Arrow},
    {"Label5", Panel2, 101, 6, 7, 15, true, "0", C, true, NoHint, Arrow},
    {"Label6", Panel2, 101, 24, 7, 15, true, "0", B, true, NoHint, Arrow},
    {"Label7", Panel2, 13, 6, 84, 13, true, "Bis jetzt Richtig ! :", W, true, NoHint, Arrow},
    {"Label8", Panel2, 14, 24, 82, 13, true, "Bis jetzt Falsch ! :", W, true, NoHint, Arrow},
    {"CheckBox1", Panel2, 11, 40, 114, 17, false, "Erst mal einprägen !!", W, true,
     "Hier können Sie sich erst mal die Zahlen anschauen.", Hand},
    {"Panel3", Form, 15, 205, 566, 50, false, "", W, true, NoHint, Arrow},
    {"SpeedButton1", Panel3, 9, 7, 45, 36, false, "", W, true, "Hier lernen Sie mit x 2.", Hand},
    {"SpeedButton2", Panel3, 60, 7, 45, 36, false, "", W, true, "Hier lernen Sie mit x 3.", Hand},
    {"SpeedButton3", Panel3, 111, 7, 45, 36, false, "", W, true, "Hier lernen Sie mit x 4.", Hand},
    {"SpeedButton4", Panel3, 163, 7, 45, 36, false, "", W, true, "Hier lernen Sie mit x 5.", Hand},
    {"SpeedButton5", Panel3, 215, 7, 45, 36, false, "", W, true, "Hier lernen Sie mit x 6.", Hand},
    {"SpeedButton6", Panel3, 267, 7, 45, 36, false, "", W, true, "Hier lernen Sie mit x 7.", Hand},
    {"SpeedButton7", Panel3, 319, 7, 45, 36, false, "", W, true, "Hier lernen Sie mit x 8.", Hand},
    {"SpeedButton8", Panel3, 371, 7, 45, 36, false, "", W, true, "Hier lernen Sie mit x 9.", Hand},
    {"SpeedButton10", Panel3, 494, 7, 60, 36, false, "", W, true,
     "Hier können Sie bestimmen, ob Sie bis 20 lernen wollen.", Hand},
    {"SpeedButton9", Panel3, 428, 7, 61, 36, false, "", W, true,
     "Hier können Sie bestimmen, ob Sie bis 10 lernen wollen.", Hand},
    {"Button4", Form, 476, 89, 105, 25, false, "Das richtige &Zeigen", W, true,
     "Hier können Sie sich das richtige anzeigen lassen.", Hand},
}};

// The window's own widget is reported as "Form1" and a panel by its object name. This relies on
// every control having a parent widget.
std::string ParentName(const TForm1& form, const TControl& control) {
    QWidget* parent = Widget(control)->parentWidget();
    return parent == Widget(form) ? std::string(Form) : parent->objectName().toStdString();
}

// What a screen reader hears as the control's text: the caption without the accelerator
// mark; for the answer box its value.
std::string SpokenText(const TControl& control) {
    // An editable text reports its contents as its Value, while labels and buttons report theirs
    // as their Name.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Widget(control));
    const auto role = accessible->role();
    const auto kind = role == QAccessible::EditableText ? QAccessible::Value : QAccessible::Name;
    return accessible->text(kind).toStdString();
}

// Removes every '&'; for example, "&Weiter nächstes" becomes "Weiter nächstes".
std::string WithoutAccelerator(std::string text) {
    std::erase(text, '&');
    return text;
}

// Each row is looked up by name and checked for its parent, place, size, font, colour, state,
// hint, cursor and spoken text.
TEST(DesignTest, EveryControlIsWhereTheDesignPutsIt) {
    TForm1 form;
    for (const DesignRow& row : Design) {
        SCOPED_TRACE(row.Name);
        TControl* control = form.FindComponent(row.Name);
        ASSERT_NE(control, nullptr);
        QWidget* widget = Widget(*control);

        EXPECT_EQ(ParentName(form, *control), row.Parent);
        EXPECT_EQ(control->Left(), row.Left);
        EXPECT_EQ(control->Top(), row.Top);
        EXPECT_EQ(control->Height(), row.Height);
        // An auto-sized control's width depends on the installed font, so up to 2 pixels either
        // way are allowed; for example, Label9 passes anywhere from 95 to 99.
        if (row.AutoSize) {
            EXPECT_NEAR(control->Width(), row.Width, 2);
        } else {
            EXPECT_EQ(control->Width(), row.Width);
        }

        const QFont font = widget->font();
        EXPECT_EQ(control->Font().Name, row.Font.Face);
        // QFontInfo reports the family actually matched, so this checks the substitution, while
        // Font().Name keeps the designed face.
        EXPECT_EQ(QFontInfo(font).family().toStdString(), row.Font.Substitute);
        EXPECT_EQ(font.pixelSize(), row.Font.Height);
        EXPECT_EQ(font.bold(), row.Font.Bold);
        // The edit box draws its text with the Text role and every other control with WindowText.
        // A row without a colour expects the application palette's window text.
        const auto colourRole =
            row.Name == std::string("Edit1") ? QPalette::Text : QPalette::WindowText;
        const QColor colour = row.Font.Color ? QColor::fromRgb(*row.Font.Color)
                                             : QApplication::palette().color(QPalette::WindowText);
        EXPECT_EQ(widget->palette().color(QPalette::Active, colourRole), colour);

        EXPECT_TRUE(control->Visible());
        EXPECT_EQ(control->Enabled(), row.Enabled);
        EXPECT_EQ(control->Hint(), row.Hint);
        EXPECT_EQ(widget->cursor().shape(), row.Cursor);
        // A row with empty text is checked only when the widget has no accessible name, so a
        // control that was given a name need not speak the empty caption.
        if (*row.Text || widget->accessibleName().isEmpty()) {
            EXPECT_EQ(SpokenText(*control), WithoutAccelerator(row.Text));
        }
    }
}

// Equal minimum and maximum sizes fix the window's size, and the missing maximize hint removes
// that button while minimize stays.
TEST(DesignTest, TheWindowIsAFixedSizeWindowWithItsCaption) {
    TForm1 form;
    EXPECT_EQ(form.Caption(), "Zahlorin v 1.0 Beta");
    EXPECT_EQ(form.ClientWidth(), 600);
    EXPECT_EQ(form.ClientHeight(), 349);
    QWidget* window = Widget(form);
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(form.Edit1->Tag(), 0);
    EXPECT_FALSE(form.CheckBox1->Checked());
}

// Walking nextInFocusChain from Edit1 around the whole circular chain and keeping only widgets
// whose policy includes TabFocus gives the tab stops in order; the loop ends when it returns to
// Edit1.
TEST(DesignTest, TabVisitsTheAnswerBoxTheButtonsAndTheMemorizeBoxInOrder) {
    TForm1 form;
    const std::vector<TWinControl*> expected{form.Edit1, form.Button4, form.Button2, form.Button1,
                                             form.CheckBox1};
    std::vector<QWidget*> chain;
    QWidget* widget = Widget(*form.Edit1);
    do {
        if (widget->focusPolicy() & Qt::TabFocus) {
            chain.push_back(widget);
        }
        widget = widget->nextInFocusChain();
    } while (widget != Widget(*form.Edit1));
    ASSERT_EQ(chain.size(), expected.size()) << "panels, labels and picture buttons take no focus";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(chain[i], Widget(*expected[i])) << "tab stop " << i;
    }
}

// clGreen is expected to paint as (0, 128, 0). The corner pixel of the grabbed Label4 shows that
// the label fills its own background, and the box gets the same green with yellow text through its
// palette.
TEST(DesignTest, TheAnswerBoxAndTheProductAreGreenWithYellowDigits) {
    TForm1 form;
    EXPECT_FALSE(form.Label4->Transparent());
    EXPECT_EQ(form.Label4->Color(), clGreen);
    const QImage label = Widget(*form.Label4)->grab().toImage();
    EXPECT_EQ(label.pixel(0, 0), qRgb(0, 128, 0)) << "the label fills itself";
    QWidget* box = Widget(*form.Edit1);
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(0, 128, 0));
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(255, 255, 0));
    EXPECT_TRUE(form.Label1->Transparent());
}

// The controls draw Latin text glyph by glyph, without kerning, so captions keep their design
// widths: "AV" is as wide as "A" and "V" side by side.
TEST(DesignTest, TextIsDrawnWithoutKerning) {
    // The four controls cover the fonts A, B, D and W.
    TForm1 form;
    for (const char* name : {"Label1", "Label9", "Panel1", "Button1"}) {
        SCOPED_TRACE(name);
        QFont font = Widget(*form.FindComponent(name))->font();
        const QFontMetricsF metrics(font);
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance("AV"),
                         metrics.horizontalAdvance("A") + metrics.horizontalAdvance("V"));
        // Resetting the style strategy to PreferDefault drops the one the widget set. The kerned
        // pair must then be narrower, which shows that the first check is not passing merely
        // because this face has no kerning.
        font.setStyleStrategy(QFont::PreferDefault);
        const QFontMetricsF kerned(font);
        EXPECT_LT(kerned.horizontalAdvance("AV"),
                  kerned.horizontalAdvance("A") + kerned.horizontalAdvance("V"))
            << "the face does kern this pair when asked to";
    }
}

// Every caption at its design size fits its control with this machine's fonts.
TEST(DesignTest, NoCaptionIsCutOff) {
    // Only labels, buttons and the check box are checked. The other rows have no caption text to
    // measure here.
    TForm1 form;
    for (const DesignRow& row : Design) {
        SCOPED_TRACE(row.Name);
        QWidget* widget = Widget(*form.FindComponent(row.Name));
        const QFontMetricsF metrics(widget->font());
        const double text = metrics.horizontalAdvance(QString::fromUtf8(row.Text).remove('&'));
        const std::string name = row.Name;
        if (name.starts_with("Label")) {
            EXPECT_LE(text, widget->width());
            EXPECT_LE(metrics.height(), widget->height());
        } else if (name.starts_with("Button")) {
            // The 8 pixels allow 4 on each side for the button frame.
            EXPECT_LE(text + 8, widget->width()) << "room for the frame on both sides";
        } else if (name == "CheckBox1") {
            // A check box needs room for its indicator and the gap before the text, both taken
            // from the current style.
            const int box = widget->style()->pixelMetric(QStyle::PM_IndicatorWidth);
            const int gap = widget->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
            EXPECT_LE(box + gap + text, widget->width());
        }
    }
    // The longest messages of the message panel, inside its border and bevels.
    const QFontMetricsF metrics(Widget(*form.Panel1)->font());
    for (const char* message : {"Gut! Versuchen Sie es jetzt mal umgekehrt.",
                                "Sehr gut!! Sie können das ein mal 9 noch!"}) {
        // For Panel1's width of 421, each message must be at most 413 pixels wide.
        EXPECT_LE(metrics.horizontalAdvance(QString::fromUtf8(message)), form.Panel1->Width() - 8);
    }
    // A three-digit product fits the answer box and the product label.
    const QFontMetricsF digits(Widget(*form.Edit1)->font());
    // Both controls use font A, so Edit1's metrics serve for Label4 as well. "180" must fit
    // Label4's 151 pixels and the 148 pixels left inside the box after its 4-pixel border.
    EXPECT_LE(digits.horizontalAdvance("180"), form.Label4->Width());
    EXPECT_LE(digits.horizontalAdvance("180"), form.Edit1->Width() - 4);
}

} // namespace
