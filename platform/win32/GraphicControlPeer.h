#pragma once

#include "platform/TFont.h"
#include "platform/win32/ControlPeer.h"
#include "platform/win32/GraphicPeer.h"

// The peer of a control without a window: it lies in its parent's graphic layer, which
// paints it through its face's Paint and gives it the mouse. `depth` raises it above the
// controls of lower depth (a panel: 1 more than the panel it lies in). The face is set once
// it is made (its constructor makes the peer first).
class GraphicControlPeer : public NativePeer, public GraphicPeer {
public:
    explicit GraphicControlPeer(const ChildHost& parent, int depth = 0);
    ~GraphicControlPeer() override;

    void SetOwner(TControl& owner) { owner_ = &owner; }
    void Changed(const TControl& control, TChange what) override;
    // With the viewport's origin at the control's top left: PaintFace on a canvas in design
    // pixels at the form's DPI.
    void Paint(HDC dc) override;

    RECT Bounds() const override { return GraphicPeer::Bounds(); }
    void SetBounds(const RECT& bounds) override;
    bool Visible() const override { return GraphicPeer::Visible(); }
    void SetVisible(bool visible) override;
    void SetContainerShowing(bool showing) override;
    bool Enabled() const override { return GraphicPeer::Enabled(); }
    void SetEnabled(bool enabled) override;
    void SetFont(const TFont& font) override;
    void SetCursor(TCursor cursor) override;
    void SetHint(const std::string& hint) override;
    void Invalidate() override;
    int Dpi() const override;

    const ChildHost& Parent() const { return parent_; }

protected:
    HWND HostWindow() const override { return parent_.Window; }
    // The face's own painting; `dc`'s origin is the control's top left.
    virtual void PaintFace(HDC dc, TControl& owner);

private:
    // The hint's area: the control's, or none while it is hidden.
    RECT HintArea() const;
    // The hint follows the control's area after a move or a change of visibility.
    void MoveHint();

    ChildHost parent_;
    TControl* owner_ = nullptr;
};

// The graphic peer of control, which it is the face of.
GraphicControlPeer& GraphicPeerOf(TControl& control);
