#pragma once

#include "platform/TObject.h"

#include <QLineEdit>
#include <string>

class QKeyEvent;

// The characters a key event types, in code page 1252 as the original's key handlers see
// them: Enter is '\r', Backspace '\b', Escape '\x1b', Ctrl+letter its control character
// (Ctrl+V is '\x16'). Keys that type nothing (arrows, Delete, Tab, ...) give an empty string.
std::string TypedCharacters(const QKeyEvent& event);

// The answer box's widget: hands every typed character to OnKeyPress before inserting it.
class EditWidget : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    TKeyPressEvent OnKeyPress;
    TObject* Sender = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
