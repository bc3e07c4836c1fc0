#include "platform/TPanel.h"

#include "platform/win32/AnsiText.h"
#include "platform/win32/Bevels.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/GdiHandle.h"
#include "platform/win32/GraphicControlPeer.h"
#include "platform/win32/SystemColors.h"

#include <utility>

namespace {

// A panel, painted by the window that holds it like the graphic controls, but above them:
// from the outside in, its border, the outer bevel, the inner bevel, its face and the
// caption centred both ways. It has no window of its own (each window costs the start-up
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
    void SetCaption(const std::string& caption) {
        std::string ansi = ToAnsi(caption);
        if (ansi != caption_) {
            caption_ = std::move(ansi);
            Invalidate();
        }
    }
    void SetBorderStyle(TBorderStyle style) { Change(border_, style); }
    void SetBevelOuter(TBevelCut cut) { Change(outer_, cut); }
    void SetBevelInner(TBevelCut cut) { Change(inner_, cut); }
    void SetBevelWidth(int width) { Change(bevelWidth_, width); }

    void Paint(HDC dc) override {
        RECT area = GraphicPeer::Bounds();
        if (border_ == bsSingle) {
            DrawEdgeRings(dc, area, SunkenEdge());
        }
        PaintBevel(dc, area, outer_);
        PaintBevel(dc, area, inner_);
        FillSolid(dc, area, ::GetSysColor(COLOR_BTNFACE));
        if (!caption_.empty()) {
            SelectedObject font(dc, FontFor(Font()));
            ::SetBkMode(dc, TRANSPARENT);
            ::SetTextColor(dc, ToColorRef(Font().Color));
            ::DrawTextA(dc, caption_.c_str(), static_cast<int>(caption_.size()), &area,
                        DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
    }

private:
    template <class T> void Change(T& setting, T value) {
        setting = value;
        Invalidate();
    }

    void PaintBevel(HDC dc, RECT& rect, TBevelCut cut) const {
        if (cut == bvNone) {
            return;
        }
        const COLORREF light = ::GetSysColor(COLOR_3DHILIGHT);
        const COLORREF shadow = ::GetSysColor(COLOR_3DSHADOW);
        // bvSpace is painted like a raised bevel.
        if (cut == bvLowered) {
            DrawBevel(dc, rect, shadow, light, bevelWidth_);
        } else {
            DrawBevel(dc, rect, light, shadow, bevelWidth_);
        }
    }

    std::string caption_; // in code page 1252
    TBorderStyle border_ = bsNone;
    TBevelCut outer_ = bvRaised;
    TBevelCut inner_ = bvNone;
    int bevelWidth_ = 1;
};

PanelPeer& PeerOf(TPanel& panel) {
    return static_cast<PanelPeer&>(panel.Peer());
}

} // namespace

TPanel::TPanel(TWinControl& parent)
    : TWinControl(std::make_unique<PanelPeer>(HostOf(parent)), &parent) {
    SetBevelOuter(bvRaised);
}

void TPanel::SetCaption(const std::string& caption) {
    caption_ = caption;
    PeerOf(*this).SetCaption(caption);
}

// Notifications for screen readers are the Linux backend's so far.
void TPanel::Announce() {}

void TPanel::SetBorderStyle(TBorderStyle style) {
    PeerOf(*this).SetBorderStyle(style);
}

void TPanel::SetBevelOuter(TBevelCut cut) {
    PeerOf(*this).SetBevelOuter(cut);
}

void TPanel::SetBevelInner(TBevelCut cut) {
    PeerOf(*this).SetBevelInner(cut);
}

void TPanel::SetBevelWidth(int width) {
    PeerOf(*this).SetBevelWidth(width);
}
