#include "platform/TForm.h"

TForm::~TForm() {
    // Children first: later controls may live inside earlier ones (panels).
    while (!components_.empty()) {
        components_.pop_back();
    }
}

void TForm::DoShow() {
    if (!shownBefore_ && activeControl_) {
        activeControl_->SetFocus();
    }
    shownBefore_ = true;
    if (onShow_) {
        onShow_(this);
    }
}

TControl* TForm::FindComponent(const std::string& name) const {
    for (const auto& control : components_) {
        if (control->Name() == name) {
            return control.get();
        }
    }
    return nullptr;
}
