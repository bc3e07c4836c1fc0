#pragma once

#include "platform/TEdit.h"

#include <QBasicTimer>
#include <QClipboard>
#include <QLineEdit>
#include <string>

class QContextMenuEvent;
class QDropEvent;
class QFocusEvent;
class QMenu;
class QMouseEvent;
class QKeyEvent;
class QPaintEvent;
class QTimerEvent;

// The characters a key event types, as key characters (platform/Keys.h): Enter is '\r'
// (Ctrl+Enter '\n'), Backspace '\b', Escape '\x1b', Ctrl+letter its control character
// (Ctrl+V is '\x16'). Keys that type nothing (arrows, Delete, Tab, ...) give an empty string.
std::string TypedCharacters(const QKeyEvent& event);

// The answer box's widget: hands every typed character to its control's KeyPress before inserting
// it, and text that comes another way (Ctrl+V, Shift+Insert, the context menu's Paste, the
// middle button, a drop) to its FilterPasted, inserting only what that keeps.
//
// It draws its own sunken border (a classic two-pixel edge rather than the desktop style's
// rounded frame) and its own caret, a solid line in the inverse of the box colour.
// Qt inverts the pixels under its caret instead, and for a box as tall as this one it hands
// that to a pool of threads, which it would start for the first paint.
class EditWidget : public QLineEdit {
public:
    explicit EditWidget(QWidget* parent);

    // The control the typed characters go to first; none for a bare widget.
    TEdit* Owner = nullptr;

    // Where the caret is drawn while it shows; empty while the box has no focus.
    QRect CaretRect() const;

    // Pastes the clipboard's text through the control's filter.
    void Paste(QClipboard::Mode mode = QClipboard::Clipboard);
    // The context menu the box shows, its Paste going through Paste(); the caller owns it.
    QMenu* ContextMenu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void RestartCaret();
    void InsertPasted(const QString& text);

    bool focused_ = false;
    bool caretOn_ = false;
    QBasicTimer blink_;
};
