/*
 * Sets the button's caption through Change and runs OnClick, when one is set, inside RunHandler.
 */
#include "platform/TButton.h"

#include "platform/HandlerGuard.h"

void TButton::SetCaption(const std::string& caption) {
    Change(caption_, caption, TChange::Caption);
}

void TButton::Click() {
    if (onClick_) {
        RunHandler([this] { onClick_(this); });
    }
}
