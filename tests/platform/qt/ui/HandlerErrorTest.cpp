// An error that a handler of the program raises is shown the same way from every entry
// through which the controls run a handler (Application->ShowException: one line on the
// standard error stream here), and the program goes on.

#include "platform/Exception.h"
#include "platform/TButton.h"
#include "platform/TCheckBox.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TImage.h"
#include "platform/TSpeedButton.h"
#include "platform/TTimer.h"
#include "platform/qt/ControlPeer.h"

#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void Fail() {
    throw Exception("Kaputt");
}

struct Entry {
    const char* What;
    // Gives the control of `form` a handler that calls Fail, then runs it the way the user
    // or the system does; returns what the entry left behind, for the check after it.
    std::function<std::string(TForm& form)> Run;
    const char* After;
};

const std::array<Entry, 7> Entries{{
    {"a button's click",
     [](TForm& form) {
         TButton button(form);
         button.SetOnClick([](TObject*) { Fail(); });
         WidgetAs<QAbstractButton>(button)->click();
         return std::string();
     },
     ""},
    {"a check box's click",
     [](TForm& form) {
         TCheckBox box(form);
         box.SetOnClick([](TObject*) { Fail(); });
         WidgetAs<QAbstractButton>(box)->click();
         return std::string(box.Checked() ? "checked" : "unchecked");
     },
     "checked"},
    {"a typed key",
     [](TForm& form) {
         TEdit edit(form);
         edit.SetOnKeyPress([](TObject*, char&) { Fail(); });
         QTest::keyClicks(Widget(edit), "7");
         return edit.Text();
     },
     ""}, // the key is discarded
    {"a picture button's click",
     [](TForm& form) {
         TSpeedButton button(form);
         button.SetOnClick([](TObject*) { Fail(); });
         button.Click();
         return std::string();
     },
     ""},
    {"an image's click",
     [](TForm& form) {
         TImage image(form);
         image.SetOnClick([](TObject*) { Fail(); });
         image.Click();
         return std::string();
     },
     ""},
    {"the window's show handler",
     [](TForm& form) {
         form.SetOnShow([](TObject*) { Fail(); });
         form.Show();
         return std::string(Widget(form)->isVisible() ? "shown" : "hidden");
     },
     "shown"},
    {"a timer's tick",
     [](TForm&) {
         TTimer timer;
         timer.OnTimer = [](TTimer*) { Fail(); };
         timer.Fire();
         return std::string();
     },
     ""},
}};

TEST(HandlerErrorTest, EveryEntryShowsTheErrorAndTheProgramGoesOn) {
    for (const Entry& entry : Entries) {
        SCOPED_TRACE(entry.What);
        TForm form;
        ::testing::internal::CaptureStderr();
        const std::string after = entry.Run(form);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "zahlorin: Kaputt\n");
        EXPECT_EQ(after, entry.After);
    }
}

TEST(HandlerErrorTest, ErrorsOtherThanTheProgramsOwnAreShownToo) {
    TForm form;
    TButton button(form);
    const struct {
        std::function<void()> Raise;
        const char* Shown;
    } cases[] = {
        {[] { throw std::bad_alloc(); }, "zahlorin: Out of memory\n"},
        {[] { throw std::runtime_error("weg"); }, "zahlorin: weg\n"},
    };
    for (const auto& error : cases) {
        button.SetOnClick([&error](TObject*) { error.Raise(); });
        ::testing::internal::CaptureStderr();
        button.Click();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), error.Shown);
    }
}

} // namespace
