// A child who cannot see the digits must be able to hear them, but never the answer before
// it is uncovered: what the window offers through Qt's accessibility interfaces. The events
// that tell a screen reader of each change need Qt's bridge to the AT-SPI bus, which the
// offscreen platform lacks: tests/e2e/a11y_e2e.sh checks them over the real bus.

#include "platform/qt/Accessibility.h"
#include "platform/Accessible.h"
#include "platform/TWinControl.h"
#include "platform/qt/ControlPeer.h"
#include "ui/Unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The tests use the returned interface without checking for null. So every control asked about
// must have a widget that Qt can describe.
QAccessibleInterface* Accessible(const TControl& control) {
    return QAccessible::queryAccessibleInterface(Widget(control));
}

// Reads one text of the control's interface, such as its name or description, converted from
// QString to std::string.
std::string Text(const TControl& control, QAccessible::Text kind) {
    return Accessible(control)->text(kind).toStdString();
}

// A covered label has no name; its states stay those of a shown label, which a screen
// reader would otherwise keep after the label is uncovered.
bool Hidden(const TControl& control) {
    const QAccessible::State state = Accessible(control)->state();
    // Both parts must hold. An empty name with the invisible or offscreen flag set still counts as
    // not hidden.
    return !state.invisible && !state.offscreen && Text(control, QAccessible::Name).empty();
}

// Every name, value and description in the window's accessibility tree.
std::multiset<std::string> SpokenTexts(QWidget* window) {
    std::multiset<std::string> texts;
    // The visitor is a std::function so that the lambda can call itself for each child. It walks
    // the tree depth first.
    std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* node) {
        for (const auto kind : {QAccessible::Name, QAccessible::Value, QAccessible::Description}) {
            const QString text = node->text(kind);
            // Empty texts are skipped. The multiset keeps repeats, so a text heard from two nodes
            // is counted twice.
            if (!text.isEmpty()) {
                texts.insert(text.toStdString());
            }
        }
        for (int i = 0; i < node->childCount(); ++i) {
            visit(node->child(i));
        }
    };
    visit(QAccessible::queryAccessibleInterface(window));
    return texts;
}

class AccessibilityTest : public ::testing::Test {
protected:
    // The form is shown before each test, so keys and clicks go to a shown window.
    void SetUp() override { form_.Show(); }

    // Keys are sent straight to the answer box's widget, whichever widget has the focus.
    void Type(const char* keys) { QTest::keyClicks(Widget(*form_.Edit1), keys); }
    void Enter() { QTest::keyClick(Widget(*form_.Edit1), Qt::Key_Return); }
    // The answer box's description holds the question now asked. It is read fresh on each call.
    std::string Question() const { return Text(*form_.Edit1, QAccessible::Description); }

    TForm1 form_;
};

TEST_F(AccessibilityTest, TheQuestionTheMessageAndTheCountsAreHeard) {
    // Typing "0" and entering it gives a wrong answer, so the message and the wrong count show.
    // The "12" typed after it stays in the box.
    Type("0");
    Enter(); // wrong: no product is 0
    Type("12");

    const auto texts = SpokenTexts(Widget(form_));
    // Each listed text must be heard somewhere in the tree. Texts that are heard but not listed
    // are allowed.
    for (const std::string& shown :
         {form_.Label1->Caption(), form_.Label3->Caption(), std::string("*   ="),
          std::string("Das ist falsch!!"), std::string("1"), std::string("Bis jetzt Richtig ! :"),
          std::string("Bis jetzt Falsch ! :"), std::string("Sie üben jetzt bis:"),
          std::string("10"), std::string("12"), std::string("Zahlorin v 1.0 Beta"),
          std::string("Weiter nächstes"), std::string("Keine lust mehr !!!!"),
          std::string("Das richtige Zeigen"), std::string("Erst mal einprägen !!"),
          std::string("x 2"), std::string("x 9"), std::string("Bis 10"), std::string("Bis 20")}) {
        EXPECT_TRUE(texts.contains(shown)) << "not heard: " << shown;
    }
}

TEST_F(AccessibilityTest, TheAnswerIsNeverHeardWhileTheBoxCoversIt) {
    // The product is read while still covered, to compare it with the name heard once it is
    // uncovered.
    const std::string product = form_.Label4->Caption();
    EXPECT_TRUE(Hidden(*form_.Label4));

    QTest::mouseClick(Widget(*form_.Button4), Qt::LeftButton); // Show answer
    EXPECT_FALSE(Hidden(*form_.Label4));
    EXPECT_EQ(Text(*form_.Label4, QAccessible::Name), product);
    // A second click on the same button covers the answer again.
    QTest::mouseClick(Widget(*form_.Button4), Qt::LeftButton);
    EXPECT_TRUE(Hidden(*form_.Label4));

    form_.CheckBox1->SetChecked(true); // memorize mode shows every answer
    EXPECT_FALSE(Hidden(*form_.Label4));
    form_.CheckBox1->SetChecked(false);
    EXPECT_TRUE(Hidden(*form_.Label4));

    // Reverse questions: the box moves over the first factor, and the product is heard.
    form_.Practice().RightCount = 50;
    Type("a");
    // Label1 is now the covered factor, while Label4 (the product) and Label3 (the table) are
    // heard.
    EXPECT_TRUE(Hidden(*form_.Label1));
    EXPECT_FALSE(Hidden(*form_.Label4));
    EXPECT_FALSE(Hidden(*form_.Label3));
}

TEST_F(AccessibilityTest, TheAnswerBoxIsNamedAndDescribedByTheQuestion) {
    // The box's name is fixed. The question lives in its description instead.
    EXPECT_EQ(Text(*form_.Edit1, QAccessible::Name), "Antwort");
    // Three wrong answers in a row each bring a new question, and the description follows every
    // one of them.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Question(), form_.Label1->Caption() + " mal " + form_.Label3->Caption());
        Type("0");
        Enter();
    }
    // SpeedButton6 chooses table 7, so the second factor of the question becomes 7.
    QTest::mouseClick(Widget(*form_.SpeedButton6), Qt::LeftButton); // table 7
    EXPECT_EQ(Question(), form_.Label1->Caption() + " mal 7");

    form_.Practice().RightCount = 50;
    Type("a");
    // In a reverse question the first factor is covered. The description therefore starts at "mal"
    // and ends with the product.
    EXPECT_EQ(Question(), "mal 7 gleich " + form_.Label4->Caption());
}

// The notification is spoken as its lines: the message, then the question now asked. Its
// own description stays empty, or a screen reader would say the message twice.
TEST_F(AccessibilityTest, TheMessagePanelIsANamedNotificationSayingTheMessageAndTheQuestion) {
    QAccessibleInterface* panel = Accessible(*form_.Panel1);
    // Reads the Name of the panel's child at index, which is one spoken line.
    const auto line = [panel](int index) {
        return panel->child(index)->text(QAccessible::Name).toStdString();
    };
    EXPECT_EQ(panel->role(), QAccessible::Notification);
    EXPECT_EQ(Text(*form_.Panel1, QAccessible::Name), "Meldung");
    ASSERT_EQ(panel->childCount(), 2);
    for (int index = 0; index < 2; ++index) {
        QAccessibleInterface* child = panel->child(index);
        EXPECT_EQ(child->role(), QAccessible::StaticText);
        EXPECT_EQ(child->parent(), panel);
        EXPECT_EQ(panel->indexOfChild(child), index);
        // Each line reports the panel's whole rectangle as its own.
        EXPECT_EQ(child->rect(), panel->rect());
    }
    // Before any answer, the message line is empty.
    EXPECT_EQ(line(0), "");

    Enter();
    EXPECT_EQ(line(0), "Das ist falsch!!");
    EXPECT_EQ(line(1), Question());
    Enter(); // the same message again, with the next question
    EXPECT_EQ(line(0), "Das ist falsch!!");
    EXPECT_EQ(line(1), Question());

    // With five wrong answers counted, the next key brings the advice into the message line. The
    // panel's name and empty description stay as they were.
    form_.Practice().WrongCount = 5;
    Type("1"); // the advice comes on any key
    EXPECT_EQ(line(0), "Sie sollten das ein mal 2 erst mal üben!");
    EXPECT_EQ(Text(*form_.Panel1, QAccessible::Name), "Meldung");
    EXPECT_EQ(Text(*form_.Panel1, QAccessible::Description), "");
}

TEST_F(AccessibilityTest, EachCounterIsLabelledByItsCaption) {
    // Each pair is a counter and its caption: Label5 with Label7, Label6 with Label8, and Label10
    // with Label9.
    const std::pair<const TLabel*, const TLabel*> pairs[] = {
        {form_.Label5, form_.Label7}, {form_.Label6, form_.Label8}, {form_.Label10, form_.Label9}};
    for (const auto& [counter, caption] : pairs) {
        SCOPED_TRACE(caption->Caption());
        // The relation must hold both ways, each exactly once. The counter's Label relation names
        // the caption, and the caption's Labelled relation names the counter.
        const auto labelledBy = Accessible(*counter)->relations(QAccessible::Label);
        ASSERT_EQ(labelledBy.size(), 1);
        EXPECT_EQ(labelledBy.front().first->object(), Widget(*caption));
        const auto labelFor = Accessible(*caption)->relations(QAccessible::Labelled);
        ASSERT_EQ(labelFor.size(), 1);
        EXPECT_EQ(labelFor.front().first->object(), Widget(*counter));
    }
}

TEST_F(AccessibilityTest, ControlsWithAHintDescribeThemselvesWithIt) {
    EXPECT_EQ(Text(*form_.SpeedButton1, QAccessible::Description), "Hier lernen Sie mit x 2.");
    EXPECT_EQ(Text(*form_.Image1, QAccessible::Description), "Hier geht's, zu meiner Homepage!");
    EXPECT_EQ(Text(*form_.Button4, QAccessible::Description),
              "Hier können Sie sich das richtige anzeigen lassen.");
    // Edit1's hint is checked on the model, because its accessible description holds the question
    // instead.
    EXPECT_EQ(form_.Edit1->Hint(), "Hier können Sie die Zahlen eingeben.")
        << "the answer box's hint stays; its description is the question";
}

// Qt's interfaces, the backend's own and Qt's for the native controls, say what the shared
// model says, for every control of the window, whether covered or not.
TEST_F(AccessibilityTest, EveryControlIsHeardAsTheModelDescribesIt) {
    std::vector<const TControl*> controls;
    // Collects the form and every control under it, depth first. Only a TWinControl is searched
    // for children; any other control is a leaf.
    std::function<void(const TControl&)> collect = [&](const TControl& control) {
        controls.push_back(&control);
        if (const auto* container = dynamic_cast<const TWinControl*>(&control)) {
            for (const TControl* child : container->Controls()) {
                collect(*child);
            }
        }
    };
    const auto check = [&] {
        for (const TControl* control : controls) {
            SCOPED_TRACE(control->Name());
            // The shared model's description of the control is compared field by field with what
            // Qt's interface reports for it.
            const TAccessibleInfo info = AccessibleInfo(*control);
            QAccessibleInterface* accessible = Accessible(*control);
            EXPECT_EQ(accessible->role(), ToQtRole(info.Role));
            EXPECT_EQ(Text(*control, QAccessible::Name), info.Name);
            EXPECT_EQ(Text(*control, QAccessible::Description), info.Description);
            QAccessibleActionInterface* action = accessible->actionInterface();
            // Only a control whose model has a press key must offer a press action, with exactly
            // that one key binding.
            if (!info.PressKey.empty()) {
                ASSERT_NE(action, nullptr);
                EXPECT_EQ(action->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                          QStringList{QString::fromStdString(info.PressKey)});
            }
            std::vector<const TControl*> labelledBy;
            for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
                // ControlOf maps each labelling widget back to its control, so the two lists
                // compare in order.
                labelledBy.push_back(ControlOf(label->object()));
            }
            EXPECT_EQ(labelledBy, info.LabelledBy);
            // A notification's children must be the model's lines, in the same order.
            if (info.Role == TAccessibleRole::Notification) { // a message panel: only lines
                ASSERT_EQ(accessible->childCount(), static_cast<int>(info.Lines.size()));
                for (std::size_t line = 0; line < info.Lines.size(); ++line) {
                    EXPECT_EQ(accessible->child(static_cast<int>(line))
                                  ->text(QAccessible::Name)
                                  .toStdString(),
                              info.Lines[line]);
                }
            }
        }
    };
    // The controls are collected once, and the same list is checked twice: once while the answer
    // is covered and once after it is shown.
    collect(form_);
    check();
    // A wrong answer fills the message panel's lines, so the second check also covers a
    // notification with text.
    Type("0");
    Enter();
    QTest::mouseClick(Widget(*form_.Button4), Qt::LeftButton); // Show answer: uncovered
    check();
}

// The picture buttons' keys, as a screen reader finds them and as a child presses them.
class PictureButtonKeyTest : public AccessibilityTest {
protected:
    void SetUp() override {
        AccessibilityTest::SetUp();
        // Waits until the window is active, so that the key sequences Press sends to the focus
        // widget reach the window.
        Widget(form_)->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Widget(form_)));
    }
    // Sends the sequence to whichever widget has the focus, the way a real key press would go.
    void Press(const char* key) {
        const QKeySequence sequence(QString::fromLatin1(key));
        QTest::keySequence(QApplication::focusWidget(), sequence);
    }
};

TEST_F(PictureButtonKeyTest, EachPictureButtonHasItsKeyWhichTypesNothing) {
    const struct {
        TSpeedButton* Button;
        const char* Key;
        int Table; // 0 for a limit button
        int Limit;
    } keys[] = {
        {form_.SpeedButton1, "F2", 2, 10},      {form_.SpeedButton2, "F3", 3, 10},
        {form_.SpeedButton3, "F4", 4, 10},      {form_.SpeedButton4, "F5", 5, 10},
        {form_.SpeedButton5, "F6", 6, 10},      {form_.SpeedButton6, "F7", 7, 10},
        {form_.SpeedButton7, "F8", 8, 10},      {form_.SpeedButton8, "F9", 9, 10},
        {form_.SpeedButton10, "Ctrl+2", 0, 20}, {form_.SpeedButton9, "Ctrl+1", 0, 10},
    };
    // Types "1" first, so the box holds text that every button key must leave unchanged.
    Type("1");
    for (const auto& entry : keys) {
        SCOPED_TRACE(entry.Key);
        QAccessibleActionInterface* action = Accessible(*entry.Button)->actionInterface();
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  QStringList{QString::fromLatin1(entry.Key)});

        // RightCount is set to 3 so that choosing a table can be seen by the count dropping back
        // to 0.
        form_.Practice().RightCount = 3;
        Press(entry.Key);
        if (entry.Table != 0) {
            // QTRY_COMPARE keeps polling until the value matches or a timeout passes.
            QTRY_COMPARE(form_.Practice().RightCount, 0); // the button clicks 0.1 s later
            EXPECT_EQ(form_.Practice().Multiplier, entry.Table);
            EXPECT_EQ(Question(), form_.Label1->Caption() + " mal " + std::to_string(entry.Table));
        } else {
            // A limit button sets UpperLimit and shows the new limit in Label10.
            QTRY_COMPARE(form_.Practice().UpperLimit, entry.Limit);
            EXPECT_EQ(form_.Label10->Caption(), std::to_string(entry.Limit));
        }
        EXPECT_TRUE(form_.Edit1->Focused()) << "the box keeps the focus";
        EXPECT_EQ(form_.Edit1->Text(), "1") << "the key types nothing into the box";
        // rfind at position 0 checks only the prefix "Hier ", so the key binding has not replaced
        // the hint text.
        EXPECT_EQ(Text(*entry.Button, QAccessible::Description).rfind("Hier ", 0), 0u)
            << "the hint keeps its text";
    }
}

TEST_F(PictureButtonKeyTest, AfterFiveWrongAnswersATableKeyStillChoosesATable) {
    // Enter alone counts as a wrong answer, as in the message panel test. Five of them turn on
    // memorize mode.
    for (int i = 0; i < 5; ++i) {
        Enter();
    }
    EXPECT_TRUE(form_.CheckBox1->Checked()) << "memorize mode, the box hidden";
    // F4 still reaches its button through the focus widget while the box is hidden.
    Press("F4");
    QTRY_COMPARE(form_.Practice().Multiplier, 4);
    // Choosing a table resets the wrong count to 0.
    EXPECT_EQ(form_.Practice().WrongCount, 0);
}

} // namespace
