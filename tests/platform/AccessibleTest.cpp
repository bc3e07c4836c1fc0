// What the controls tell a screen reader, as the shared model works it out from the faces:
// the same in every backend's build, whatever each maps it onto.

#include "platform/Accessible.h"
#include "platform/TButton.h"
#include "platform/TCheckBox.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "ui/Unit1.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A window of its own, for controls placed the way a case needs them.
class FixtureForm : public TForm {
public:
    // Each control gets a distinct name, Control1, Control2 and so on, from the per-form counter;
    // the overload with no argument places the control on the form itself.
    template <class T> T& Add(TWinControl& parent) {
        return *Create<T>(parent, "Control" + std::to_string(++made_));
    }
    template <class T> T& Add() { return Add<T>(*this); }

private:
    int made_ = 0;
};

struct CoverCase {
    const char* What;
    int Left, Top, Width, Height; // of the panel, over a 10 × 10 label at (20, 20)
    // Case input: false hides the panel, so it cannot cover anything.
    bool PanelVisible;
    // Expected outcome: whether the label counts as covered.
    bool Covered;
};

class CoverRuleTest : public ::testing::TestWithParam<CoverCase> {};

// The label spans x 20–29 and y 20–29, 100 pixels in all. A panel at left 24 overlaps 6 columns,
// 60 pixels, so the label is covered; at left 25 it overlaps exactly 50, which is not more than
// half. The quarter case overlaps 5 × 5 = 25 pixels, and the lower-half case overlaps rows 24–29,
// 60 pixels. Beside and above touch no pixel of the label.
TEST_P(CoverRuleTest, ALabelMoreThanHalfUnderAWindowedControlAboveItIsNameless) {
    const CoverCase& c = GetParam();
    FixtureForm form;
    auto& label = form.Add<TLabel>();
    label.SetAutoSize(false);
    label.SetBounds(20, 20, 10, 10);
    label.SetCaption("42");
    // Made after the label, the panel is stacked above it.
    auto& panel = form.Add<TPanel>(); // windowed: it lies above the label
    panel.SetBounds(c.Left, c.Top, c.Width, c.Height);
    panel.SetVisible(c.PanelVisible);

    const TAccessibleInfo info = AccessibleInfo(label);
    EXPECT_EQ(IsCovered(label), c.Covered);
    EXPECT_EQ(info.Covered, c.Covered);
    // Covering empties the name but leaves the role unchanged.
    EXPECT_EQ(info.Name, c.Covered ? "" : "42");
    EXPECT_EQ(info.Role, TAccessibleRole::StaticText) << "a covered label stays a label";
}

INSTANTIATE_TEST_SUITE_P(
    Overlaps, CoverRuleTest,
    ::testing::Values(CoverCase{"whole", 0, 0, 100, 100, true, true},
                      CoverCase{"hidden", 0, 0, 100, 100, false, false},
                      CoverCase{"six columns of ten", 24, 0, 100, 100, true, true},
                      CoverCase{"exactly half", 25, 0, 100, 100, true, false},
                      CoverCase{"a quarter", 25, 15, 10, 10, true, false},
                      CoverCase{"the lower half and a pixel", 20, 24, 10, 10, true, true},
                      CoverCase{"beside it", 30, 20, 10, 10, true, false},
                      CoverCase{"above it", 20, 0, 10, 20, true, false}),
    [](const ::testing::TestParamInfo<CoverCase>& info) {
        // Gtest parameter names allow only letters, digits and underscores, so each space in What
        // becomes an underscore.
        std::string name;
        for (const char* c = info.param.What; *c != '\0'; ++c) {
            name += (*c == ' ') ? '_' : *c;
        }
        return name;
    });

// The three labels share the rectangle (0, 0, 10, 10), and creation order sets the stacking. below
// is covered by label, and label is free while the panel sits at (50, 50); inPanel's parent is the
// panel, so it takes no part in the form's stacking. Moving the panel onto label covers it, hiding
// the panel frees it again, and a form has no parent to be covered in.
TEST(CoverRule, OnlySiblingsStackedAboveCover) {
    FixtureForm form;
    auto& below = form.Add<TLabel>(); // made first: lies lowest
    auto& label = form.Add<TLabel>();
    auto& panel = form.Add<TPanel>();
    auto& inPanel = form.Add<TLabel>(panel); // another parent's: covers nothing on the form
    for (TLabel* each : {&below, &label, &inPanel}) {
        each->SetAutoSize(false);
        each->SetBounds(0, 0, 10, 10);
        each->SetCaption("7");
    }
    panel.SetBounds(50, 50, 10, 10);

    EXPECT_TRUE(IsCovered(below)) << "the later label lies above it";
    EXPECT_FALSE(IsCovered(label)) << "the earlier label lies below it";
    EXPECT_FALSE(IsCovered(inPanel));

    panel.SetBounds(0, 0, 10, 10);
    EXPECT_TRUE(IsCovered(label)) << "the panel moved over it";
    panel.SetVisible(false);
    EXPECT_FALSE(IsCovered(label));
    EXPECT_FALSE(IsCovered(form)) << "a form lies in nothing";
}

// Every backend hears of a change of place or visibility and asks for the labels it covered
// or uncovered: each change is told once, and what was told follows the label's cover.
TEST(CoverRule, EachChangeOfCoverIsToldOnce) {
    // ToldCover is the cover state last told to the label; it starts false while the panel lies
    // away from it.
    FixtureForm form;
    auto& label = form.Add<TLabel>();
    auto& panel = form.Add<TPanel>();
    label.SetAutoSize(false);
    label.SetBounds(0, 0, 10, 10);
    panel.SetBounds(50, 50, 10, 10);
    EXPECT_EQ(label.ToldCover(), false);

    panel.SetBounds(0, 0, 10, 10);
    EXPECT_EQ(label.ToldCover(), true) << "the panel moved over it";
    // The move already told the label, so asking the panel afterwards yields no change to tell
    // again.
    EXPECT_TRUE(CoverChanges(panel).empty()) << "told already";

    panel.SetVisible(false);
    EXPECT_EQ(label.ToldCover(), false) << "the panel was hidden";
    EXPECT_TRUE(CoverChanges(label).empty());
}

// A single & marks the next letter as the key, shown upper-cased after Alt+, so "&chips" gives
// Alt+C. "&&" stands for a literal ampersand, and a trailing & with nothing after it stays in the
// name and gives no key. Every caption is checked on both a button and a check box.
TEST(AccessibleNames, ACaptionsMnemonicIsItsPressKeyAndNoPartOfItsName) {
    const struct {
        const char* Caption;
        const char* Name;
        const char* Key;
    } cases[] = {
        {"&Weiter nächstes", "Weiter nächstes", "Alt+W"},
        {"Das richtige &Zeigen", "Das richtige Zeigen", "Alt+Z"},
        {"Fish && &chips", "Fish & chips", "Alt+C"},
        {"Erst mal einprägen !!", "Erst mal einprägen !!", ""},
        {"trailing &", "trailing &", ""},
    };
    FixtureForm form;
    auto& button = form.Add<TButton>();
    auto& box = form.Add<TCheckBox>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Caption);
        button.SetCaption(c.Caption);
        box.SetCaption(c.Caption);
        for (const TControl* control :
             {static_cast<const TControl*>(&button), static_cast<const TControl*>(&box)}) {
            const TAccessibleInfo info = AccessibleInfo(*control);
            EXPECT_EQ(info.Name, c.Name);
            EXPECT_EQ(info.PressKey, c.Key);
        }
    }
    EXPECT_EQ(AccessibleInfo(button).Role, TAccessibleRole::PushButton);
    EXPECT_EQ(AccessibleInfo(box).Role, TAccessibleRole::CheckBox);

    // An accessible name overrides the name taken from the caption.
    button.SetAccessibleName("Weiter");
    EXPECT_EQ(AccessibleInfo(button).Name, "Weiter") << "the accessible name wins";
}

// The description is the accessible description if one is set, else the hint, else empty; setting
// an accessible name leaves the description alone.
TEST(AccessibleNames, TheDescriptionIsTheAccessibleOneElseTheHint) {
    FixtureForm form;
    auto& label = form.Add<TLabel>();
    label.SetCaption("Bis jetzt Richtig ! :");
    EXPECT_EQ(AccessibleInfo(label).Description, "");
    label.SetHint("Die richtigen");
    EXPECT_EQ(AccessibleInfo(label).Description, "Die richtigen");
    label.SetAccessibleDescription("3 mal 4");
    EXPECT_EQ(AccessibleInfo(label).Description, "3 mal 4");
    label.SetAccessibleName("Richtig");
    EXPECT_EQ(AccessibleInfo(label).Name, "Richtig");
}

// A plain panel is a pane named by its caption; a message panel is a notification whose two
// lines are the message and what the program says after it, and which has no description of
// its own (a screen reader would say the message twice).
TEST(AccessibleNames, AMessagePanelIsANotificationOfTwoLines) {
    // Before SetAnnouncing, the caption and the description stay apart and Lines is empty;
    // afterwards they become Lines in that order, and the description itself reads empty.
    FixtureForm form;
    auto& panel = form.Add<TPanel>();
    panel.SetCaption("Richtig!");
    panel.SetAccessibleDescription("4 mal 2");
    TAccessibleInfo info = AccessibleInfo(panel);
    EXPECT_EQ(info.Role, TAccessibleRole::Pane);
    EXPECT_EQ(info.Name, "Richtig!");
    EXPECT_EQ(info.Description, "4 mal 2");
    EXPECT_TRUE(info.Lines.empty());

    panel.SetAnnouncing();
    panel.SetAccessibleName("Meldung");
    info = AccessibleInfo(panel);
    EXPECT_EQ(info.Role, TAccessibleRole::Notification);
    EXPECT_EQ(info.Name, "Meldung");
    EXPECT_EQ(info.Description, "");
    EXPECT_EQ(info.Lines, (std::vector<std::string>{"Richtig!", "4 mal 2"}));
    EXPECT_EQ(info.Lines.size(), AnnouncementLineCount);
}

// The program's own window, through its faces' entries.
class MainWindowModelTest : public ::testing::Test {
protected:
    // Each test starts from a shown TForm1.
    void SetUp() override { form_.Show(); }

    // Types the answer, then sends Enter. KeyPress takes its key through a variable, so a literal
    // cannot be passed.
    void Answer(const std::string& text) {
        form_.Edit1->SetText(text);
        char key = '\r';
        form_.Edit1->KeyPress(key);
    }
    // For example, "3 mal 4"; the same text is expected as Edit1's description and as the
    // announcement's second line.
    std::string Question() const {
        return form_.Label1->Caption() + " mal " + form_.Label3->Caption();
    }

    TForm1 form_;
};

TEST_F(MainWindowModelTest, TheProductIsNamelessWhileTheBoxCoversIt) {
    // At the start, the box lies over the product label, so that label is covered and nameless,
    // while the first factor is uncovered.
    EXPECT_TRUE(AccessibleInfo(*form_.Label4).Covered);
    EXPECT_EQ(AccessibleInfo(*form_.Label4).Name, "");
    EXPECT_FALSE(AccessibleInfo(*form_.Label1).Covered);

    // Each click toggles the answer: the first click gives the product label its caption as its
    // name, and the second click empties the name again.
    form_.Button4->Click(); // Show answer
    EXPECT_EQ(AccessibleInfo(*form_.Label4).Name, form_.Label4->Caption());
    form_.Button4->Click();
    EXPECT_EQ(AccessibleInfo(*form_.Label4).Name, "");

    form_.Practice().RightCount = 50; // reverse questions: the box moves over the factor
    char key = 'a';                   // the rules look at the counts on any key
    form_.Edit1->KeyPress(key);
    EXPECT_TRUE(AccessibleInfo(*form_.Label1).Covered);
    EXPECT_FALSE(AccessibleInfo(*form_.Label4).Covered);
}

// The expected role, name and press key for one control of each kind: the number buttons use F2 to
// F9, Bis 10 uses Ctrl+1, and the image is a pane named by its own entry.
TEST_F(MainWindowModelTest, EveryKindOfControlHasItsRoleNameAndKey) {
    const struct {
        const TControl* Control;
        TAccessibleRole Role;
        const char* Name;
        const char* Key;
    } cases[] = {
        {&form_, TAccessibleRole::Window, "Zahlorin v 1.0 Beta", ""},
        {form_.Edit1, TAccessibleRole::EditableText, "Antwort", ""},
        {form_.Panel1, TAccessibleRole::Notification, "Meldung", ""},
        {form_.Panel2, TAccessibleRole::Pane, "", ""},
        {form_.Label7, TAccessibleRole::StaticText, "Bis jetzt Richtig ! :", ""},
        {form_.Button1, TAccessibleRole::PushButton, "Weiter nächstes", "Alt+W"},
        {form_.Button4, TAccessibleRole::PushButton, "Das richtige Zeigen", "Alt+Z"},
        {form_.CheckBox1, TAccessibleRole::CheckBox, "Erst mal einprägen !!", ""},
        {form_.SpeedButton1, TAccessibleRole::PushButton, "x 2", "F2"},
        {form_.SpeedButton8, TAccessibleRole::PushButton, "x 9", "F9"},
        {form_.SpeedButton9, TAccessibleRole::PushButton, "Bis 10", "Ctrl+1"},
        {form_.Image1, TAccessibleRole::Pane, "Homepage", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAccessibleInfo info = AccessibleInfo(*c.Control);
        EXPECT_EQ(info.Role, c.Role);
        EXPECT_EQ(info.Name, c.Name);
        EXPECT_EQ(info.PressKey, c.Key);
    }
    EXPECT_EQ(AccessibleInfo(*form_.SpeedButton1).Description, "Hier lernen Sie mit x 2.");
    EXPECT_EQ(AccessibleInfo(*form_.Edit1).Description, Question()) << "the question";
}

// Each pair is a counter and its caption. The link is one-way in each direction: the counter's
// LabelledBy holds only the caption and its LabelFor is null, while the caption's LabelFor points
// back to the counter and its LabelledBy is empty.
TEST_F(MainWindowModelTest, EachCounterIsLabelledByItsCaption) {
    const std::pair<const TLabel*, const TLabel*> pairs[] = {
        {form_.Label5, form_.Label7}, {form_.Label6, form_.Label8}, {form_.Label10, form_.Label9}};
    for (const auto& [counter, caption] : pairs) {
        SCOPED_TRACE(caption->Caption());
        EXPECT_EQ(AccessibleInfo(*counter).LabelledBy, std::vector<const TControl*>{caption});
        EXPECT_EQ(AccessibleInfo(*counter).LabelFor, nullptr);
        EXPECT_EQ(AccessibleInfo(*caption).LabelFor, counter);
        EXPECT_TRUE(AccessibleInfo(*caption).LabelledBy.empty());
    }
}

// After each judged answer the message is announced, followed by the question now asked.
TEST_F(MainWindowModelTest, TheAnnouncementIsTheMessageThenTheNewQuestion) {
    // Reads the lines afresh on each call, so every check sees the state left by the answer before
    // it.
    const auto lines = [this] { return AccessibleInfo(*form_.Panel1).Lines; };
    EXPECT_EQ(lines(), (std::vector<std::string>{"", Question()}));

    // A wrong answer gives the fixed wrong-answer message, followed by the next question.
    Answer("0"); // no product is 0
    EXPECT_EQ(lines(), (std::vector<std::string>{"Das ist falsch!!", Question()}));
    // Answering with the shown product is judged right, so the message is the panel's current
    // caption rather than the wrong-answer text.
    Answer(form_.Label4->Caption());
    EXPECT_EQ(lines().front(), form_.Panel1->Caption());
    EXPECT_NE(lines().front(), "Das ist falsch!!");
    EXPECT_EQ(lines().back(), Question());
    EXPECT_EQ(AccessibleInfo(*form_.Panel1).Description, "");
}

} // namespace
