#pragma once

class TControl;

// What changed in a control's face. The face holds every value; the backend reads the new
// one from the face when it is told.
enum class TChange {
    Name,
    Bounds,
    Visible,
    Enabled,
    Hint,
    Cursor,
    Font,
    AccessibleName,
    AccessibleDescription,
    Caption, // TLabel, TPanel
};

// The backend's side of a control: a widget or window, or what paints a graphic control.
// It keeps only what is native and mirrors the face's values onto it. Every member may do
// nothing where the backend has no native counterpart.
class TControlPeer {
public:
    TControlPeer() = default;
    virtual ~TControlPeer() = default;
    TControlPeer(const TControlPeer&) = delete;
    TControlPeer& operator=(const TControlPeer&) = delete;

    // `what` of `control` changed (never called for a value set to what it was).
    virtual void Changed(const TControl& control, TChange what) = 0;
    // Repaints the control soon (from the event loop).
    virtual void Invalidate() = 0;
    // For windowed controls: takes the keyboard focus, or tells whether it has it.
    virtual void SetFocus() {}
    virtual bool Focused() const { return false; }
};
