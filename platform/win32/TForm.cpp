#include "platform/TForm.h"

#include "platform/win32/FormPeer.h"
#include "platform/win32/WindowControlPeer.h"

#include <map>

namespace {

FormPeer& PeerOf(const TForm& form) {
    return static_cast<FormPeer&>(form.Peer());
}

} // namespace

TForm::TForm() : TWinControl(std::make_unique<FormPeer>(*this), nullptr) {
    // The design's font, which the controls inherit, and the form's colour.
    Peer().Changed(*this, TChange::Font);
    Peer().Changed(*this, TChange::Color);
}

// As the classic platform does, the show handler runs before the window appears, so that what
// it changes is in the first paint.
void TForm::Show() {
    DoShow();
    PeerOf(*this).SetVisible(true);
}

// Closes by the same road as the close box; the window goes once the handler has returned.
void TForm::Close() {
    PeerOf(*this).Window().Close();
}

// Tab walks through the windows in their stacking order (controls inside a panel where the
// panel lies), so the controls, and the panels that hold them, are stacked in the order given.
void TForm::SetTabOrder(const std::vector<TWinControl*>& order) {
    HWND form = PeerOf(*this).Window().Handle();
    std::map<HWND, HWND> lastIn; // per parent window, the child placed last
    for (TWinControl* control : order) {
        auto* peer = dynamic_cast<WindowControlPeer*>(&control->Peer());
        for (HWND window = peer != nullptr ? peer->Handle() : nullptr;
             window != nullptr && window != form; window = ::GetParent(window)) {
            HWND parent = ::GetParent(window);
            const auto last = lastIn.try_emplace(parent, HWND_TOP).first;
            if (last->second != window) {
                ::SetWindowPos(window, last->second, 0, 0, 0, 0,
                               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
                last->second = window;
            }
        }
    }
}
