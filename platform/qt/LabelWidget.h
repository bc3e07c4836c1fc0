#pragma once

#include <QLabel>

// A label's widget. Its own class, so that the accessibility factory can tell the program's
// labels from Qt's own ones.
class LabelWidget : public QLabel {
public:
    using QLabel::QLabel;
};
