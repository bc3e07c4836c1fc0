#include "platform/TButton.h"

void TButton::Click() {
    if (onClick_) {
        onClick_(this);
    }
}
