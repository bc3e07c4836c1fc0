#pragma once

#include "platform/TCursor.h"
#include "platform/TFont.h"
#include "platform/win32/WinApi.h"

#include <string>

class FormPeer;
class GraphicLayer;

// Where the controls inside a windowed control go: the window that is their parent, the
// layer that paints its graphic controls, and the form they belong to.
struct ChildHost {
    HWND Window = nullptr;
    GraphicLayer* Layer = nullptr;
    FormPeer* Form = nullptr;
};

// The Win32 side of a control. A windowed control's peer owns a window of its own (see
// WindowControlPeer); a graphic control's peer is painted by its parent (GraphicControlPeer).
class TControlPeer {
public:
    virtual ~TControlPeer() = default;
    TControlPeer() = default;
    TControlPeer(const TControlPeer&) = delete;
    TControlPeer& operator=(const TControlPeer&) = delete;

    std::string Name;

    // Left, top, right, bottom in the parent's client coordinates.
    virtual RECT Bounds() const = 0;
    virtual void SetBounds(const RECT& bounds) = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetFont(const TFont& font) = 0;
    virtual void SetCursor(TCursor cursor) = 0;
    virtual void Invalidate() = 0;

    const std::string& Hint() const { return hint_; }
    virtual void SetHint(const std::string& hint) { hint_ = hint; }

    // Only windowed controls hold others.
    virtual ChildHost Host() { return {}; }

private:
    std::string hint_;
};

// The system's pointer for a design cursor.
HCURSOR CursorFor(TCursor cursor);
