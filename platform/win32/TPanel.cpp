#include "platform/TPanel.h"

#include "platform/win32/Fonts.h"
#include "platform/win32/PanelWindow.h"
#include "platform/win32/SystemColors.h"
#include "platform/win32/WindowControlPeer.h"

namespace {

// A panel's peer: the panel window, holding the controls inside it.
class PanelPeer : public WindowControlPeer {
public:
    explicit PanelPeer(const ChildHost& parent) : WindowControlPeer(parent), panel_(parent.Window) {
        Adopt(panel_.Handle());
    }

    PanelWindow& Panel() { return panel_; }

    void SetFont(const TFont& font) override {
        panel_.SetFont(FontFor(font), ToColorRef(font.Color));
    }
    ChildHost Host() override { return {panel_.Handle(), &panel_.Graphics(), Parent().Form}; }

private:
    PanelWindow panel_;
};

PanelWindow& PanelOf(TPanel& panel) {
    return static_cast<PanelPeer&>(panel.Peer()).Panel();
}

} // namespace

TPanel::TPanel(TWinControl& parent)
    : TWinControl(std::make_unique<PanelPeer>(parent.Peer().Host())) {
    SetBevelOuter(bvRaised);
}

void TPanel::SetCaption(const std::string& caption) {
    caption_ = caption;
    PanelOf(*this).SetCaption(caption);
}

// Screen readers on Windows read the panel's window; notifications for them are the Linux
// backend's.
void TPanel::SetAnnouncing() {}

void TPanel::Announce() {}

void TPanel::SetBorderStyle(TBorderStyle style) {
    PanelOf(*this).SetBorderStyle(style);
}

void TPanel::SetBevelOuter(TBevelCut cut) {
    PanelOf(*this).SetBevelOuter(cut);
}

void TPanel::SetBevelInner(TBevelCut cut) {
    PanelOf(*this).SetBevelInner(cut);
}

void TPanel::SetBevelWidth(int width) {
    PanelOf(*this).SetBevelWidth(width);
}
