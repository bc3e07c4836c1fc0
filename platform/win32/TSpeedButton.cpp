/*
 * Gives a speed button a windowless peer that takes the mouse. The layer's presses and clicks go
 * straight to the button. A change of shortcut registers a key chord with the form's window, and
 * that chord clicks the button.
 */
#include "platform/TSpeedButton.h"

#include "platform/TWinControl.h"
#include "platform/win32/FormPeer.h"
#include "platform/win32/GraphicControlPeer.h"
#include "platform/win32/Shortcut.h"

namespace {

// A picture button takes the mouse; the layer tells it of presses and clicks.
class SpeedButtonPeer : public GraphicControlPeer {
public:
    SpeedButtonPeer(const ChildHost& parent, TSpeedButton& button)
        : GraphicControlPeer(parent), button_(button) {}

    // The shortcut clicks the button from anywhere in its window.
    void Changed(const TControl& control, TChange what) override {
        // Any change but the shortcut is handled as for every graphic control.
        if (what != TChange::Shortcut) {
            GraphicControlPeer::Changed(control, what);
            return;
        }
        KeyChord chord;
        // With no form, or a shortcut that does not parse, no key is registered. Otherwise the
        // chord's virtual key and Control flag go to the form's window.
        if (Parent().Form != nullptr && ParseShortcut(button_.Shortcut(), chord)) {
            Parent().Form->Window().AddShortcut(chord.VirtualKey, chord.Control,
                                                [this] { button_.Click(); });
        }
    }

    bool TakesMouse() const override { return true; }
    void SetPressed(bool pressed) override { button_.SetPressed(pressed); }
    void Click() override { button_.Click(); }

private:
    TSpeedButton& button_;
};

} // namespace

TSpeedButton::TSpeedButton(TWinControl& parent)
    : TControl(std::make_unique<SpeedButtonPeer>(HostOf(parent), *this), &parent, false) {
    GraphicPeerOf(*this).SetOwner(*this);
    Connect();
}
