#pragma once

// The web side of a control: the page element behind it. Used inside the web backend.

#include "platform/TControl.h"
#include "platform/web/Dom.h"

#include <memory>

class TWinControl;

class ElementPeer : public TControlPeer {
public:
    // Makes the element inside parent's (none for a form).
    ElementPeer(TElementKind kind, const TWinControl* parent);
    ~ElementPeer() override;

    int Element() const { return element_; }
    // The face, once it is made.
    TControl* Control() const { return control_; }

    void Attached(TControl& control) override;
    void Changed(const TControl& control, TChange what) override;
    void Invalidate() override;
    void SetFocus() override;
    bool Focused() const override;

    // Input from the page; what it returns goes back (a key filter's character).
    virtual int Handle(TPageEvent what, int arg);
    // The page's next frame paints the control on canvas, at ratio device pixels a design pixel.
    virtual void Paint(int canvas, double ratio);

private:
    TElementKind kind_;
    int element_;
    TControl* control_ = nullptr;
};

// The element behind control.
int ElementOf(const TControl& control);

// What a screen reader gets of control, from the shared model, onto the element's ARIA.
// Nothing happens before the control's window shows.
void ShowAccessible(const TControl& control);
// After a change of control's place or visibility: the same, and for each label it covered or
// uncovered (CoverChanges in Accessible.h).
void ShowCoverChanges(const TControl& control);
// Every control of the form at once, when it shows.
void ShowAllAccessible(const TWinControl& form);
