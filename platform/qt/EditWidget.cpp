#include "platform/qt/EditWidget.h"

#include "platform/Keys.h"
#include "platform/qt/Edges.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/SharedStyle.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QString>

namespace {

using Keys::Backspace;
using Keys::Enter;
using Keys::Escape;

constexpr int BorderWidth = 2;
// QLineEdit::cursorRect() reaches five pixels left of the caret position.
constexpr int CaretOffset = 5;

// Qt's own caret is turned off (zero width) so that only ours is drawn.
class NoCaretStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        return metric == PM_TextCursorWidth ? 0 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

char ControlCharacter(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return Keys::Control(static_cast<char>('A' + (key - Qt::Key_A)));
    }
    return '\0';
}

} // namespace

std::string TypedCharacters(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Ctrl+Enter types a line feed, which a key handler refuses like other control
        // characters, rather than an Enter that would be judged.
        return std::string(1, event.modifiers() & Qt::ControlModifier ? Keys::LineFeed : Enter);
    case Qt::Key_Backspace:
        return std::string(1, Backspace);
    case Qt::Key_Escape:
        return std::string(1, Escape);
    default:
        break;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & Qt::AltModifier) {
        return {}; // Alt combinations are accelerators, not characters
    }
    if (modifiers & Qt::ControlModifier) {
        const char control = ControlCharacter(event.key());
        return control ? std::string(1, control) : std::string();
    }
    std::string result;
    for (const QChar ch : event.text()) {
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F) {
            continue; // Tab and the like are not typed into the box
        }
        result += ch.unicode() <= 0xFF ? static_cast<char>(ch.unicode()) : Keys::Unmappable;
    }
    return result;
}

EditWidget::EditWidget(QWidget* parent) : QLineEdit(parent) {
    setStyle(SharedStyle<NoCaretStyle>());
    setFrame(false);
    // The frameless box fills all of itself with its colour, so whatever lies beneath (the
    // background, the covered answer) need not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The text starts right inside the border.
    setTextMargins(BorderWidth, BorderWidth, BorderWidth, BorderWidth);
    // As with Qt's caret, typing or moving the caret shows it at once.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { RestartCaret(); });
    connect(this, &QLineEdit::textChanged, this, [this] { RestartCaret(); });
}

QRect EditWidget::CaretRect() const {
    if (!focused_ || isReadOnly()) {
        return {};
    }
    const QRect around = cursorRect();
    return QRect(around.left() + CaretOffset, around.top(), 1, around.height() - 1);
}

void EditWidget::RestartCaret() {
    caretOn_ = focused_;
    const int period = QApplication::cursorFlashTime() / 2;
    if (focused_ && period > 0) {
        blink_.start(period, this);
    } else {
        blink_.stop();
    }
    update();
}

void EditWidget::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    focused_ = true;
    RestartCaret();
}

void EditWidget::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    focused_ = false;
    RestartCaret();
}

void EditWidget::timerEvent(QTimerEvent* event) {
    if (event->timerId() != blink_.timerId()) {
        QLineEdit::timerEvent(event);
        return;
    }
    caretOn_ = !caretOn_;
    update(cursorRect());
}

void EditWidget::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    QRect border = rect();
    DrawEdge(painter, border, SunkenEdge(palette()));
    if (caretOn_) {
        const QColor base = palette().color(QPalette::Base);
        painter.fillRect(CaretRect(),
                         QColor(255 - base.red(), 255 - base.green(), 255 - base.blue()));
    }
}

void EditWidget::keyPressEvent(QKeyEvent* event) {
    if ((event->modifiers() & Qt::AltModifier) && !event->text().isEmpty()) {
        event->ignore(); // an Alt+letter without an accelerator types nothing
        return;
    }
    const std::string typed = TypedCharacters(*event);
    if (typed.empty() && Owner && event->matches(QKeySequence::Paste)) {
        event->accept(); // Shift+Insert, which types no character (Ctrl+V types one)
        Paste();
        return;
    }
    if (typed.empty() || !Owner) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    for (const char original : typed) {
        char key = original;
        Owner->KeyPress(key);
        if (key == '\0') {
            continue;
        }
        if (key == Backspace) {
            backspace();
        } else if (key == Enter || key == Escape) {
            // A kept Enter or Escape does nothing in a one-line box.
        } else if (static_cast<unsigned char>(key) < 0x20) {
            // A kept control character does what the box does with it.
            if (key == Keys::Control('V')) {
                Paste();
            } else if (key == Keys::Control('C')) {
                copy();
            } else if (key == Keys::Control('X')) {
                cut();
            } else if (key == Keys::Control('A')) {
                selectAll();
            }
        } else {
            insert(QString(QChar(static_cast<unsigned char>(key))));
        }
    }
}

void EditWidget::InsertPasted(const QString& text) {
    if (isReadOnly()) {
        return;
    }
    if (!Owner) {
        insert(text);
        return;
    }
    const QString kept = ToQString(Owner->FilterPasted(ToStdString(text)));
    if (!kept.isEmpty()) {
        insert(kept);
    }
}

void EditWidget::Paste(QClipboard::Mode mode) {
    InsertPasted(QApplication::clipboard()->text(mode));
}

QMenu* EditWidget::ContextMenu() {
    QMenu* menu = createStandardContextMenu();
    // The menu's Paste is the action connected to QLineEdit::paste (by name in Qt 6.4, by
    // member pointer in later versions).
    for (QAction* action : menu->actions()) {
        if (QObject::disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
            QObject::disconnect(action, &QAction::triggered, this, &QLineEdit::paste)) {
            action->setObjectName(QStringLiteral("edit-paste"));
            connect(action, &QAction::triggered, this, [this] { Paste(); });
        }
    }
    return menu;
}

void EditWidget::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = ContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void EditWidget::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the X selection.
    if (event->button() == Qt::MiddleButton && Owner &&
        QApplication::clipboard()->supportsSelection()) {
        deselect(); // inserted at the pointer, as Qt does, not over the selection
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        Paste(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void EditWidget::dropEvent(QDropEvent* event) {
    if (!Owner || !event->mimeData()->hasText() || isReadOnly()) {
        QLineEdit::dropEvent(event);
        return;
    }
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    event->acceptProposedAction();
    InsertPasted(event->mimeData()->text());
}
