#include "platform/TCheckBox.h"

void TCheckBox::Click() {
    if (onClick_) {
        onClick_(this);
    }
}
