#pragma once

#include "platform/win32/WinApi.h"

// A control without a window of its own (the gradient, a label, an image, a picture button):
// its parent window paints it on its own surface and passes it the mouse. Places are in the
// window's client coordinates.
class GraphicPeer {
public:
    virtual ~GraphicPeer() = default;

    const RECT& Bounds() const { return bounds_; }
    void SetBounds(const RECT& bounds) { bounds_ = bounds; }
    // Its own visibility; Showing also asks the panel around it, if any.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    bool Showing() const { return visible_ && containerShowing_; }
    void SetContainerShowing(bool showing) { containerShowing_ = showing; }
    // How many panels deep it lies: the layer paints deeper controls above the others.
    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // The mouse pointer over the control; 0 for the parent's own.
    HCURSOR Cursor() const { return cursor_; }
    void SetCursor(HCURSOR cursor) { cursor_ = cursor; }

    // Paints the control's area on `dc`, which is clipped to it.
    virtual void Paint(HDC dc) = 0;
    // Whether the control takes the mouse at all; the others let clicks fall through.
    virtual bool TakesMouse() const { return false; }
    // The left button went down over the control, or the pointer left or re-entered it with
    // the button held.
    virtual void SetPressed(bool /*pressed*/) {}
    // A left press and release on the control.
    virtual void Click() {}

private:
    RECT bounds_{};
    bool visible_ = true;
    bool containerShowing_ = true;
    int depth_ = 0;
    bool enabled_ = true;
    HCURSOR cursor_ = nullptr;
};
