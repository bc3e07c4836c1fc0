#pragma once

#include <string>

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
    Caption,    // TButton, TCheckBox, TForm, TLabel, TPanel
    Checked,    // TCheckBox
    MaxLength,  // TEdit
    Color,      // TEdit, TForm
    ClientSize, // TForm
    Position,   // TForm
    Shortcut,   // TSpeedButton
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

    // The face around the peer is being made (called once, from TControl's constructor): a
    // backend whose native side asks questions of the face (a screen reader's) keeps it.
    virtual void Attached(TControl& /*control*/) {}
    // `what` of `control` changed (never called for a value set to what it was).
    virtual void Changed(const TControl& control, TChange what) = 0;
    // Repaints the control soon (from the event loop).
    virtual void Invalidate() = 0;
    // For windowed controls: takes the keyboard focus, or tells whether it has it.
    virtual void SetFocus() {}
    virtual bool Focused() const { return false; }
    // For an edit box, whose text the user changes in the native box (typing, pasting,
    // cutting, undoing): the native text, in UTF-8, and setting it.
    virtual std::string Text() const { return {}; }
    virtual void SetText(const std::string& /*text*/) {}
};
