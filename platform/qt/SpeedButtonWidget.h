#pragma once

#include "platform/qt/PaintedWidget.h"

#include <QAbstractButton>

// A picture button's widget: a button that never takes the keyboard focus, painted by its
// control. Qt's button holds whether it is down; the control is told so on each paint.
class SpeedButtonWidget : public Painted<QAbstractButton> {
public:
    explicit SpeedButtonWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
