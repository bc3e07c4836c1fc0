// A child who cannot see the digits must be able to hear them: every text the window
// shows is offered through Qt's accessibility interfaces, and follows the window's changes.

#include "ui/Unit1.h"

#include <QAccessible>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

std::string Name(const TControl& control) {
    // Asks Qt for the accessible interface of the control's widget and returns its Name text as
    // UTF-8, so a test can read what a screen reader would announce for that one control.
    return QAccessible::queryAccessibleInterface(control.Widget())
        ->text(QAccessible::Name)
        .toStdString();
}

// Every name and value in the window's accessibility tree.
std::multiset<std::string> SpokenTexts(QWidget* window) {
    std::multiset<std::string> texts;
    // A std::function is used rather than a plain lambda because the visitor calls itself through
    // the captured reference while walking the tree depth-first.
    std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* node) {
        // Both the Name and the Value are gathered, so typed text in the edit box counts as heard.
        // Empty texts are skipped, and the multiset keeps repeats such as two controls that both
        // read "1".
        for (const auto kind : {QAccessible::Name, QAccessible::Value}) {
            const QString text = node->text(kind);
            if (!text.isEmpty()) {
                texts.insert(text.toStdString());
            }
        }
        for (int i = 0; i < node->childCount(); ++i) {
            visit(node->child(i));
        }
    };
    // The walk starts at the window's own interface, so the window title is collected along with
    // every descendant.
    visit(QAccessible::queryAccessibleInterface(window));
    return texts;
}

TEST(AccessibilityTest, TheQuestionTheMessageAndTheCountsAreHeard) {
    TForm1 form;
    form.Show();
    QWidget* box = form.Edit1->Widget();
    // Typing "0" and pressing Return submits a wrong answer, which makes the message and the wrong
    // counter "1" appear. The "12" typed next is never submitted, so it stays as the edit box's
    // value that must be heard.
    QTest::keyClicks(box, "0");
    QTest::keyClick(box, Qt::Key_Return); // wrong: no product is 0
    QTest::keyClicks(box, "12");

    const auto texts = SpokenTexts(form.Widget());
    for (const std::string& shown : {form.Label1->Caption(),
                                     form.Label3->Caption(),
                                     form.Label4->Caption(),
                                     std::string("*   ="),
                                     std::string("Das ist falsch!!"),
                                     std::string("1"),
                                     std::string("Bis jetzt Richtig ! :"),
                                     std::string("Bis jetzt Falsch ! :"),
                                     std::string("Sie üben jetzt bis:"),
                                     std::string("10"),
                                     std::string("12"),
                                     std::string("Zahlorin v 1.0 Beta"),
                                     std::string("Weiter nächstes"),
                                     std::string("Keine lust mehr !!!!"),
                                     std::string("Das richtige Zeigen"),
                                     std::string("Erst mal einprägen !!"),
                                     std::string("x 2"),
                                     std::string("x 9"),
                                     std::string("Bis 10"),
                                     std::string("Bis 20")}) {
        // Each missing text fails on its own and names itself, so one run lists every text that is
        // absent.
        EXPECT_TRUE(texts.contains(shown)) << "not heard: " << shown;
    }
}

TEST(AccessibilityTest, TheMessagePanelIsHeardWithItsCurrentCaption) {
    TForm1 form;
    form.Show();
    // Before any answer the message panel has no caption, so its accessible name must be empty.
    EXPECT_EQ(Name(*form.Panel1), "");
    QTest::keyClick(form.Edit1->Widget(), Qt::Key_Return);
    EXPECT_EQ(Name(*form.Panel1), "Das ist falsch!!");
    // With the wrong count set to 5, the next keystroke is expected to replace the message with
    // the advice to practise the table first.
    form.Practice().WrongCount = 5;
    QTest::keyClick(form.Edit1->Widget(), Qt::Key_1);
    EXPECT_EQ(Name(*form.Panel1), "Sie sollten das ein mal 2 erst mal üben!");
}

TEST(AccessibilityTest, ControlsWithAHintDescribeThemselvesWithIt) {
    // The form is never shown here: descriptions come from the controls' hints whether or not the
    // window is visible.
    TForm1 form;
    const auto description = [](const TControl& control) {
        return QAccessible::queryAccessibleInterface(control.Widget())
            ->text(QAccessible::Description)
            .toStdString();
    };
    EXPECT_EQ(description(*form.Edit1), "Hier können Sie die Zahlen eingeben.");
    EXPECT_EQ(description(*form.SpeedButton1), "Hier lernen Sie mit x 2.");
    EXPECT_EQ(description(*form.Image1), "Hier geht's, zu meiner Homepage!");
}

} // namespace
