/*
 * Builds a form's top-level window with a title bar, system menu, minimise and close buttons but
 * no maximise button. On a show the program asked for, it centres the window once on the screen's
 * free area and then tells the form through DoShow.
 */
#include "platform/qt/FormWidget.h"

#include "platform/TForm.h"

#include <QScreen>
#include <QShowEvent>

FormWidget::FormWidget()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {}

void FormWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window, so the
    // form hears only of the program's own shows.
    if (event->spontaneous()) {
        return;
    }
    // placed_ limits centring to the first show, so a window the user has moved stays where it is.
    if (Owner && Owner->Position() == poScreenCenter && !placed_) {
        placed_ = true;
        if (const QScreen* display = screen()) {
            const QRect area = display->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
    if (Owner) {
        Owner->DoShow();
    }
}
