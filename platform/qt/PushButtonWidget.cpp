/*
 * Makes push buttons that are never a default button yet still click on a plain Return or Enter
 * press; all other keys go to QPushButton.
 */
#include "platform/qt/PushButtonWidget.h"

#include <QKeyEvent>

PushButtonWidget::PushButtonWidget(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
}

void PushButtonWidget::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries the keypad modifier, which is masked off so it counts as unmodified;
    // auto-repeats are left to QPushButton, so holding the key clicks once.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
