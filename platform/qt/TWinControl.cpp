#include "platform/TWinControl.h"

#include <QWidget>

void TWinControl::SetFocus() {
    Widget()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const {
    return Widget()->window()->focusWidget() == Widget();
}
