#include "platform/TPanel.h"

#include "platform/win32/Accessibility.h"
#include "platform/win32/GraphicControlPeer.h"

namespace {

// A panel, painted by the window that holds it like the graphic controls, but above them.
// It has no window of its own (each window costs the start-up
// time to make and to paint); the controls inside it lie in the window that holds it, above
// it, offset by its place, and move and hide with it. It never takes the focus.
class PanelPeer : public GraphicControlPeer, public ControlContainer {
public:
    explicit PanelPeer(const ChildHost& parent)
        : GraphicControlPeer(
              parent, parent.Container != nullptr ? parent.Container->ControlsDepth() + 1 : 1) {}

    ChildHost Host() override { return {Parent().Window, Parent().Layer, Parent().Form, this}; }

    POINT ClientOrigin() const override {
        const RECT& bounds = GraphicPeer::Bounds();
        return {bounds.left, bounds.top};
    }
    bool ControlsShowing() const override { return Showing(); }
    int ControlsDepth() const override { return Depth(); }

    void SetBounds(const RECT& bounds) override {
        const RECT before = GraphicPeer::Bounds();
        GraphicControlPeer::SetBounds(bounds);
        MoveControls(bounds.left - before.left, bounds.top - before.top);
    }
    void SetVisible(bool visible) override {
        const bool wasShowing = Showing();
        GraphicControlPeer::SetVisible(visible);
        if (Showing() != wasShowing) {
            ShowControls(Showing());
        }
    }
    void SetContainerShowing(bool showing) override {
        const bool wasShowing = Showing();
        GraphicControlPeer::SetContainerShowing(showing);
        if (Showing() != wasShowing) {
            ShowControls(Showing());
        }
    }
};

} // namespace

TPanel::TPanel(TWinControl& parent)
    : TWinControl(std::make_unique<PanelPeer>(HostOf(parent)), &parent) {
    GraphicPeerOf(*this).SetOwner(*this);
}

void TPanel::Announce() {
    AnnounceLines(*this);
}
