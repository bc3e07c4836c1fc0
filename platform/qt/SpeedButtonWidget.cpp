/*
 * Paints picture buttons through their control. Before each paint it passes Qt's down state to the
 * control, so the face shows the press.
 */
#include "platform/qt/SpeedButtonWidget.h"

#include "platform/TSpeedButton.h"

SpeedButtonWidget::SpeedButtonWidget(QWidget* parent) : Painted<QAbstractButton>(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void SpeedButtonWidget::paintEvent(QPaintEvent* event) {
    // Owner() stays null until the control sets itself, and the cast takes it to be a
    // TSpeedButton.
    if (auto* button = static_cast<TSpeedButton*>(Owner())) {
        button->SetPressed(isDown());
    }
    Painted<QAbstractButton>::paintEvent(event);
}
