// The answer box's key-press contract, with keys delivered through Qt's event system:
// each typed character reaches OnKeyPress before it is inserted, a null character discards
// it, Enter and Backspace go through it too, and the box holds at most three characters.
// Pasted text passes OnKeyPress the same way, whichever road it takes into the box.

#include "platform/qt/ControlPeer.h"
#include "platform/qt/EditWidget.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

class KeyPressTest : public ::testing::Test {
protected:
    // Shows the form before each test, so each test types into a window that is on screen.
    void SetUp() override { form_.Show(); }

    QWidget* Box() { return Widget(*form_.Edit1); }
    // Sends the press and then the release straight to the box with sendEvent, so each key is
    // handled before Key returns. The text is what the keyboard layout would type; keys that type
    // nothing, such as an arrow, pass an empty text.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(Box(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(Box(), &release);
    }
    // Replaces the practice handler with one that records the characters and applies `rule`.
    void Record(std::function<void(char&)> rule = {}) {
        // The rule is captured by value so it outlives this call. The character is appended before
        // the rule runs, so seen_ holds what was typed, not its replacement. For example, 'a' is
        // recorded as 'a' even when the rule turns it into '5'.
        form_.Edit1->SetOnKeyPress([this, rule](TObject* sender, char& key) {
            // Every call must name the answer box itself as its sender.
            EXPECT_EQ(sender, form_.Edit1);
            seen_ += key;
            if (rule) {
                rule(key);
            }
        });
    }

    TForm1 form_;
    // Collects every character the handler saw during a test, until a test clears it.
    std::string seen_;
};

struct Translation {
    const char* What;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Text; // UTF-8, as the keyboard layout types it
    const char* Seen; // what OnKeyPress receives, in code page 1252
};

// Rows whose Seen is empty expect the handler never to be called, as for the arrow and Alt+K.
// Ctrl+Enter types "\r" but reaches the handler as "\n".
const std::array<Translation, 15> Translations{{
    {"digit", Qt::Key_7, Qt::NoModifier, "7", "7"},
    {"full stop", Qt::Key_Period, Qt::NoModifier, ".", "."},
    {"letter", Qt::Key_A, Qt::NoModifier, "a", "a"},
    {"space", Qt::Key_Space, Qt::NoModifier, " ", " "},
    {"umlaut", Qt::Key_Udiaeresis, Qt::NoModifier, "ü", "\xFC"},
    {"euro sign", Qt::Key_unknown, Qt::NoModifier, "€", "?"},
    {"Return", Qt::Key_Return, Qt::NoModifier, "\r", "\r"},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", "\r"},
    {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, "\r", "\n"},
    {"Ctrl+keypad Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, "\r", "\n"},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", "\b"},
    {"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", "\x1b"},
    {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "\x16", "\x16"},
    {"arrow", Qt::Key_Left, Qt::NoModifier, "", ""},
    {"Alt+K", Qt::Key_K, Qt::AltModifier, "k", ""},
}};

// The rule discards every character, so the box must stay empty after each row. seen_ is cleared
// per row so each row compares only its own key.
TEST_F(KeyPressTest, EachTypedCharacterReachesTheHandlerIn8Bits) {
    Record([](char& key) { key = '\0'; });
    for (const Translation& t : Translations) {
        SCOPED_TRACE(t.What);
        seen_.clear();
        Key(t.Key, t.Modifiers, QString::fromUtf8(t.Text));
        EXPECT_EQ(seen_, t.Seen);
        EXPECT_EQ(form_.Edit1->Text(), "") << "a discarded character never reaches the box";
    }
}

TEST_F(KeyPressTest, KeptCharactersAreInsertedAndAChangedOneReplacesTheTypedOne) {
    Record([](char& key) {
        if (key == 'a') {
            key = '5';
        }
    });
    // Types '1' and then 'a'. The rule turns 'a' into '5', so the box reads "15", while seen_
    // keeps "1a".
    QTest::keyClicks(Box(), "1a");
    EXPECT_EQ(form_.Edit1->Text(), "15");
    QTest::keyClick(Box(), Qt::Key_Backspace);
    EXPECT_EQ(form_.Edit1->Text(), "1") << "a kept Backspace deletes as usual";
    EXPECT_EQ(seen_, "1a\b");
}

// The three-character limit is applied after the handler, so the handler still sees '4' although
// the box refuses it.
TEST_F(KeyPressTest, TheBoxRefusesAFourthCharacterButTheHandlerStillSeesIt) {
    Record();
    QTest::keyClicks(Box(), "1234");
    EXPECT_EQ(form_.Edit1->Text(), "123");
    EXPECT_EQ(seen_, "1234");
}

TEST_F(KeyPressTest, AKeptCtrlVPastesADiscardedOneDoesNot) {
    QApplication::clipboard()->setText("42");
    Record([](char& key) { key = '\0'; });
    Key(Qt::Key_V, Qt::ControlModifier, "\x16");
    EXPECT_EQ(form_.Edit1->Text(), "");
    // A second Record replaces the discarding handler with a plain recorder, so the same Ctrl+V
    // now pastes "42".
    Record();
    Key(Qt::Key_V, Qt::ControlModifier, "\x16");
    EXPECT_EQ(form_.Edit1->Text(), "42");
}

// The roads by which text comes into the box other than typing.
struct PasteRoad {
    const char* What;
    std::function<void(EditWidget&)> Paste;
};

// (A kept Ctrl+V pastes too; the practice handler refuses it.)
const std::array<PasteRoad, 3> PasteRoads{{
    {"Shift+Insert",
     [](EditWidget& box) { QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier); }},
    {"the context menu's Paste",
     [](EditWidget& box) {
         // The menu is deleted when the lambda ends. An ASSERT here returns from the lambda only,
         // not from the test.
         std::unique_ptr<QMenu> menu(box.ContextMenu());
         auto* paste = menu->findChild<QAction*>("edit-paste");
         ASSERT_NE(paste, nullptr);
         paste->trigger();
     }},
    {"a drop",
     [](EditWidget& box) {
         QMimeData data;
         data.setText(QApplication::clipboard()->text());
         // The drop carries the clipboard's current text, so it pastes what the other roads would.
         QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         // Straight to the box: the application hands a drop only to a drag's target.
         static_cast<QObject&>(box).event(&drop);
     }},
}};

// No Record call, so the form's own practice handler judges each pasted character. From "1-x2"
// only the digits are kept, giving "12".
TEST_F(KeyPressTest, PastedTextPassesTheKeyHandlerAsIfTyped) {
    auto& box = *WidgetAs<EditWidget>(*form_.Edit1);
    for (const PasteRoad& road : PasteRoads) {
        SCOPED_TRACE(road.What);
        // Each road starts from an empty box, so the first paste's result cannot leak into the
        // next road.
        form_.Edit1->Clear();
        QApplication::clipboard()->setText("ab-x");
        road.Paste(box);
        EXPECT_EQ(form_.Edit1->Text(), "") << "the practice handler refuses every character";
        QApplication::clipboard()->setText("1-x2");
        road.Paste(box);
        EXPECT_EQ(form_.Edit1->Text(), "12");
    }
}

TEST_F(KeyPressTest, PastedCharactersReachTheHandlerAsTypedOnesDo) {
    auto& box = *WidgetAs<EditWidget>(*form_.Edit1);
    // With max length 0 the box ends holding five characters, so the three-character cap does not
    // apply in this test.
    form_.Edit1->SetMaxLength(0);
    Record([](char& key) {
        if (key == 'a') {
            key = '5';
        }
    });
    // The pasted text is ä, €, a, CR, LF, tab and 7. The handler sees \xE4, ?, a and 7, and the
    // 'a' becomes '5'. The box shows "ä?57", with the '?' kept as a character.
    QApplication::clipboard()->setText(QString::fromUtf8("ä€a\r\n\t7"));
    box.Paste();
    EXPECT_EQ(seen_, "\xE4?a7") << "line breaks and tabs type nothing";
    EXPECT_EQ(form_.Edit1->Text(), "ä?57");
    seen_.clear();
    QApplication::clipboard()->setText("a");
    // Ctrl+V reaches the handler first as \x16. Because it is kept, the paste runs, and the pasted
    // 'a' then passes the handler too and enters the box as '5'.
    Key(Qt::Key_V, Qt::ControlModifier, "\x16");
    EXPECT_EQ(seen_, "\x16"
                     "a")
        << "a kept Ctrl+V, then the pasted character";
    EXPECT_EQ(form_.Edit1->Text(), "ä?575");
}

// The practice handler itself, behind the same events a child's keyboard sends.
TEST_F(KeyPressTest, ThePracticeHandlerLetsDigitsTheFullStopAndBackspaceIntoTheBox) {
    // Of "1a -x." the practice handler keeps only '1' and '.'.
    QTest::keyClicks(Box(), "1a -x.");
    EXPECT_EQ(form_.Edit1->Text(), "1.");
    QTest::keyClick(Box(), Qt::Key_Backspace);
    EXPECT_EQ(form_.Edit1->Text(), "1");
    QTest::keyClick(Box(), Qt::Key_Escape);
    QApplication::clipboard()->setText("99");
    QTest::keyClick(Box(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form_.Edit1->Text(), "1") << "Escape and Ctrl+V never reach the box";
    // After "1", the box fills to "123" and the limit refuses '4' and '5'.
    QTest::keyClicks(Box(), "2345");
    EXPECT_EQ(form_.Edit1->Text(), "123");
    QTest::keyClick(Box(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(form_.Edit1->Text(), "123") << "Ctrl+Enter types nothing and judges nothing";
    // Neither count moves, so Ctrl+Enter judged no answer.
    EXPECT_EQ(form_.Practice().RightCount + form_.Practice().WrongCount, 0);
    // Plain Enter judges the answer once, adding one to the right and wrong counts together, and
    // empties the box.
    QTest::keyClick(Box(), Qt::Key_Return);
    EXPECT_EQ(form_.Edit1->Text(), "") << "Enter judges and empties the box";
    EXPECT_EQ(form_.Practice().RightCount + form_.Practice().WrongCount, 1);
}

} // namespace
