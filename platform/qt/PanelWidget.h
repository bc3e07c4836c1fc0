#pragma once

#include "platform/qt/PaintedWidget.h"

#include <QString>

// A panel's widget: painted by its control, and holding the widgets of the controls inside.
class PanelWidget : public Painted<QWidget> {
public:
    explicit PanelWidget(QWidget* parent);

    // The control's caption, kept here for Qt's accessibility, which reads the widget.
    QString Caption;
};
