#pragma once

#include <QPushButton>

class QKeyEvent;

// A push button's widget. Enter on the focused button presses it, as Space does, although
// the button is never the window's default button.
class PushButtonWidget : public QPushButton {
public:
    explicit PushButtonWidget(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
