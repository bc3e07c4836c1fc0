#pragma once

#include "platform/qt/PaintedWidget.h"

#include <QLabel>

// A label's widget. Its own class, so that the accessibility factory can tell the program's
// labels from Qt's own ones; a QLabel holding the caption as its text, for Qt's accessibility,
// but painted by its control.
class LabelWidget : public Painted<QLabel> {
public:
    using Painted<QLabel>::Painted;
};
