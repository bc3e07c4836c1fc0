/*
 * Stores the caption and state through Change, and runs OnClick inside RunHandler.
 */
#include "platform/TCheckBox.h"

#include "platform/HandlerGuard.h"

void TCheckBox::SetCaption(const std::string& caption) {
    Change(caption_, caption, TChange::Caption);
}

void TCheckBox::SetChecked(bool checked) {
    // Change returns false when the state is already the requested one, so OnClick runs only on a
    // real change.
    if (Change(checked_, checked, TChange::Checked)) {
        Click();
    }
}

void TCheckBox::Click() {
    if (onClick_) {
        RunHandler([this] { onClick_(this); });
    }
}
