/*
 * Owns the form's controls and window state, and focuses the active control on the first DoShow.
 */
#include "platform/TForm.h"

#include "platform/HandlerGuard.h"

TForm::~TForm() {
    // Children first: later controls may live inside earlier ones (panels).
    while (!components_.empty()) {
        // Destroys the newest control first: a button made after its panel is gone before the
        // panel, so it can still remove itself from the panel's list.
        components_.pop_back();
    }
}

void TForm::SetCaption(const std::string& caption) {
    Change(caption_, caption, TChange::Caption);
}

void TForm::SetClientSize(int width, int height) {
    if (width == clientWidth_ && height == clientHeight_) {
        return;
    }
    clientWidth_ = width;
    clientHeight_ = height;
    Peer().Changed(*this, TChange::ClientSize);
}

void TForm::SetPosition(TPosition position) {
    Change(position_, position, TChange::Position);
}

void TForm::SetColor(TColor color) {
    Change(color_, color, TChange::Color);
}

void TForm::DoShow() {
    // The active control is focused only on the first show; later shows leave the focus alone.
    if (!shownBefore_ && activeControl_) {
        activeControl_->SetFocus();
    }
    // Set before OnShow, so a handler already sees Shown() as true.
    shownBefore_ = true;
    if (onShow_) {
        RunHandler([this] { onShow_(this); });
    }
}

TControl* TForm::FindComponent(const std::string& name) const {
    // A linear search returns the first control with the name, or nullptr when none matches.
    for (const auto& control : components_) {
        if (control->Name() == name) {
            return control.get();
        }
    }
    return nullptr;
}
