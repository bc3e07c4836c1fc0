// A control that goes undoes only its own connection to its widget's destruction. Qt's
// accessibility cache listens to the same signal; if it does not hear that the widget went,
// it keeps the widget's interface, and a screen reader walking the window later asks a freed
// widget for its name.

#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TLabel.h"
#include "platform/qt/ControlPeer.h"

#include <QAccessible>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

template <class TControlClass> void ExpectCacheForgetsWidgetOf() {
    TForm form;
    auto control = std::make_unique<TControlClass>(form);
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(Widget(*control));
    ASSERT_NE(interface, nullptr);
    const QAccessible::Id id = QAccessible::uniqueId(interface);
    ASSERT_EQ(QAccessible::accessibleInterface(id), interface);

    control.reset();
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
    // The form's tree no longer reaches the widget.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Widget(form));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->childCount(), 0);
}

TEST(ControlLifetimeTest, DeletingALabelLetsTheAccessibilityCacheForgetItsWidget) {
    ExpectCacheForgetsWidgetOf<TLabel>();
}

TEST(ControlLifetimeTest, DeletingAnEditBoxLetsTheAccessibilityCacheForgetItsWidget) {
    ExpectCacheForgetsWidgetOf<TEdit>();
}

// The other order: the form deletes the widget first, and the control, deleted later, must
// not touch it again.
TEST(ControlLifetimeTest, AControlOutlivingItsWidgetForgetsIt) {
    auto form = std::make_unique<TForm>();
    auto label = std::make_unique<TLabel>(*form);
    form.reset();
    EXPECT_EQ(Widget(*label), nullptr);
    label.reset();
}

} // namespace
