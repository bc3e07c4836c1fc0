#pragma once

// A main window driven the way a child drives it on Qt: keys typed into the answer box's
// widget, clicks on the buttons' widgets; the results are read from what the window shows.
// The practice tests find it on their include path in the Qt build's second run of them.

#include "PracticeWindowBase.h"
#include "platform/qt/ControlPeer.h"

#include <QTest>
#include <QWidget>
#include <string>

class PracticeWindow : public PracticeWindowBase {
protected:
    QWidget* Box() { return Widget(*Form().Edit1); }

    void Type(const std::string& text) override {
        QTest::keyClicks(Box(), QString::fromStdString(text));
    }
    void Enter() override { QTest::keyClick(Box(), Qt::Key_Return); }
    void Backspace() { QTest::keyClick(Box(), Qt::Key_Backspace); }
    void Click(TControl& control) { QTest::mouseClick(Widget(control), Qt::LeftButton); }
};
