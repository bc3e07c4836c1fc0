/*
 * Links a windowless control to its parent window's graphic layer and hint tips. Each change of
 * bounds, visibility, enablement, font or caption asks the parent window to repaint the control's
 * area. A move or a change in whether it shows also carries the hint tip along. The layer paints
 * it through Paint, which shifts the viewport to the control and passes a canvas to the face's
 * Paint; until SetOwner has run, Paint draws nothing.
 */
#include "platform/win32/GraphicControlPeer.h"

#include "platform/TCanvas.h"
#include "platform/TControl.h"
#include "platform/win32/Accessibility.h"
#include "platform/win32/CanvasPeer.h"
#include "platform/win32/Dpi.h"
#include "platform/win32/FormPeer.h"
#include "platform/win32/GraphicLayer.h"
#include "platform/win32/WindowText.h"

#include <algorithm>

GraphicControlPeer::GraphicControlPeer(const ChildHost& parent, int depth)
    : NativePeer(parent.Container), parent_(parent) {
    if (parent_.Container != nullptr) {
        // The depth is never below the container's, so a control inside a panel is painted above
        // it.
        depth = std::max(depth, parent_.Container->ControlsDepth());
        GraphicPeer::SetContainerShowing(parent_.Container->ControlsShowing());
    }
    SetDepth(depth);
    if (parent_.Layer != nullptr) {
        parent_.Layer->Add(*this);
    }
}

GraphicControlPeer::~GraphicControlPeer() {
    if (owner_ != nullptr) {
        ForgetAccessible(*owner_);
    }
    if (parent_.Layer != nullptr) {
        // Invalidating before leaving the layer gets the covered area repainted without the
        // control.
        Invalidate();
        parent_.Layer->Remove(*this);
    }
}

RECT GraphicControlPeer::HintArea() const {
    return Showing() ? GraphicPeer::Bounds() : RECT{};
}

void GraphicControlPeer::MoveHint() {
    if (parent_.Form != nullptr && !Hint().empty()) {
        parent_.Form->Tips().MoveAreaTip(parent_.Window, reinterpret_cast<UINT_PTR>(this),
                                         HintArea());
    }
}

void GraphicControlPeer::SetBounds(const RECT& bounds) {
    // Both the old and the new area are invalidated: the first clears where the control was, the
    // second paints where it is.
    Invalidate();
    GraphicPeer::SetBounds(bounds);
    Invalidate();
    MoveHint();
}

void GraphicControlPeer::SetVisible(bool visible) {
    // An unchanged visibility causes neither a repaint nor a hint move.
    if (visible == Visible()) {
        return;
    }
    GraphicPeer::SetVisible(visible);
    Invalidate();
    MoveHint();
}

void GraphicControlPeer::SetContainerShowing(bool showing) {
    const bool wasShowing = Showing();
    GraphicPeer::SetContainerShowing(showing);
    // Only a change in Showing counts; a control hidden on its own stays hidden when its panel
    // shows.
    if (Showing() != wasShowing) {
        Invalidate();
        MoveHint();
    }
}

void GraphicControlPeer::SetEnabled(bool enabled) {
    GraphicPeer::SetEnabled(enabled);
    Invalidate();
}

void GraphicControlPeer::Changed(const TControl& control, TChange what) {
    if (what == TChange::Caption) {
        Invalidate();
        AccessibleChanged(control, what);
        return;
    }
    NativePeer::Changed(control, what);
}

void GraphicControlPeer::Paint(HDC dc) {
    if (owner_ == nullptr) {
        return;
    }
    const RECT& bounds = GraphicPeer::Bounds();
    POINT origin;
    ::OffsetViewportOrgEx(dc, bounds.left, bounds.top, &origin);
    PaintFace(dc, *owner_);
    ::SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
}

void GraphicControlPeer::PaintFace(HDC dc, TControl& owner) {
    TCanvas canvas(std::make_unique<GdiCanvasPeer>(dc, Dpi()));
    owner.Paint(canvas);
}

int GraphicControlPeer::Dpi() const {
    return parent_.Form != nullptr ? parent_.Form->Dpi() : DpiOf(parent_.Window);
}

// The face's font is the one painted.
void GraphicControlPeer::SetFont(const TFont&) {
    Invalidate();
}

void GraphicControlPeer::SetCursor(TCursor cursor) {
    GraphicPeer::SetCursor(CursorFor(cursor));
}

void GraphicControlPeer::SetHint(const std::string& hint) {
    NativePeer::SetHint(hint);
    if (parent_.Form != nullptr) {
        // The peer's address is the tip's id, the same one MoveHint uses.
        parent_.Form->Tips().SetAreaTip(parent_.Window, reinterpret_cast<UINT_PTR>(this),
                                        HintArea(), hint);
    }
}

void GraphicControlPeer::Invalidate() {
    if (parent_.Window != nullptr) {
        const RECT bounds = Bounds();
        InvalidateShown(parent_.Window, &bounds);
    }
}

GraphicControlPeer& GraphicPeerOf(TControl& control) {
    // The control's peer must really be a GraphicControlPeer; the cast does not check this.
    return static_cast<GraphicControlPeer&>(control.Peer());
}
