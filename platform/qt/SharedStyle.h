#pragma once

#include <QApplication>
#include <QPointer>

// One instance of a proxy style for all the controls that use it. A widget does not own the
// style set on it, so the Qt application does; a new one is made after it has gone.
template <class Style> Style* SharedStyle() {
    static QPointer<Style> instance;
    if (!instance) {
        instance = new Style();
        instance->setParent(QApplication::instance());
    }
    return instance;
}
