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

    bool TakesMouse() const override { return true; }
    void SetPressed(bool pressed) override { button_.SetPressed(pressed); }
    void Click() override { button_.Click(); }

private:
    TSpeedButton& button_;
};

SpeedButtonPeer& PeerOf(TSpeedButton& button) {
    return static_cast<SpeedButtonPeer&>(button.Peer());
}

} // namespace

TSpeedButton::TSpeedButton(TWinControl& parent)
    : TControl(std::make_unique<SpeedButtonPeer>(HostOf(parent), *this), &parent, false) {
    GraphicPeerOf(*this).SetOwner(*this);
    Connect();
}

void TSpeedButton::SetShortcut(const std::string& key) {
    shortcut_ = key;
    KeyChord chord;
    FormPeer* form = PeerOf(*this).Parent().Form;
    if (form == nullptr || !ParseShortcut(key, chord)) {
        return;
    }
    form->Window().AddShortcut(chord.VirtualKey, chord.Control, [this] { Click(); });
}
