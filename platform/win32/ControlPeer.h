#pragma once

#include "platform/TControlPeer.h"
#include "platform/TCursor.h"
#include "platform/TFont.h"
#include "platform/win32/WinApi.h"

#include <string>
#include <vector>

class ControlContainer;
class FormPeer;
class GraphicLayer;

// Where the controls inside a windowed control go: the window that is their parent, the
// layer that paints its graphic controls, the form they belong to, and the panel they lie
// in, if any (a panel has no window of its own: see ControlContainer).
struct ChildHost {
    HWND Window = nullptr;
    GraphicLayer* Layer = nullptr;
    FormPeer* Form = nullptr;
    ControlContainer* Container = nullptr;
};

// The Win32 side of a control. A windowed control's peer owns a window of its own (see
// WindowControlPeer); a graphic control's peer is painted by its parent (GraphicControlPeer).
class NativePeer : public TControlPeer {
public:
    // A control inside a panel is one of the panel's controls while it lives.
    explicit NativePeer(ControlContainer* container = nullptr);
    ~NativePeer() override;

    // Mirrors the face's change onto the members below.
    void Changed(const TControl& control, TChange what) override;

    // The DPI the control is shown at: its form's.
    virtual int Dpi() const = 0;
    // The form's DPI changed: the control takes its place, size and font at the new one.
    virtual void DpiChanged();
    // Every peer of the form whose window is `form`, in the order they were made (a panel
    // before the controls inside it).
    static void ForEachOf(HWND form, void (*action)(NativePeer&));

    // Left, top, right, bottom in the client coordinates of the window that holds the
    // control: for a control inside a panel, the window that holds the panel.
    virtual RECT Bounds() const = 0;
    virtual void SetBounds(const RECT& bounds) = 0;
    // Where the parent's client area starts in that window: (0, 0) but inside a panel.
    POINT Origin() const;
    // The control's own visibility, whether or not the panel around it shows.
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    // The panel around the control was hidden or shown.
    virtual void SetContainerShowing(bool /*showing*/) {}
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetFont(const TFont& font) = 0;
    virtual void SetCursor(TCursor cursor) = 0;

    const std::string& Hint() const { return hint_; }
    virtual void SetHint(const std::string& hint) { hint_ = hint; }

    // Only windowed controls hold others.
    virtual ChildHost Host() { return {}; }

protected:
    // The panel the control lies in, if any.
    ControlContainer* Container() const { return container_; }
    // The window the control lies in: the form's.
    virtual HWND HostWindow() const = 0;

private:
    // The face's place at the form's DPI, in the window that holds the control.
    void Place();

    ControlContainer* container_;
    std::string hint_;
    RECT design_{}; // the face's place in its parent, in design pixels
    bool placed_ = false;
};

// A control that holds others without a window of its own (a panel): its controls lie in the
// window that holds it, offset by its place, above it, and move and hide with it.
class ControlContainer {
public:
    virtual ~ControlContainer() = default;

    // Where the container's client area starts in the window that holds it.
    virtual POINT ClientOrigin() const = 0;
    // Whether the container and every container around it are visible.
    virtual bool ControlsShowing() const = 0;
    // How many containers deep its controls lie: 1 for those of a panel on the form.
    virtual int ControlsDepth() const = 0;

    void Add(NativePeer& control) { controls_.push_back(&control); }
    void Remove(NativePeer& control) { std::erase(controls_, &control); }

protected:
    // Moves every control inside by the container's move; tells them its visibility.
    void MoveControls(int dx, int dy);
    void ShowControls(bool showing);

private:
    std::vector<NativePeer*> controls_;
};

// Where the controls inside `control` (a windowed control) go.
ChildHost HostOf(const TControl& control);

// The system's pointer for a design cursor.
HCURSOR CursorFor(TCursor cursor);
