#pragma once

#include "platform/TColor.h"
#include "platform/TCursor.h"
#include "platform/TFont.h"
#include "platform/TObject.h"

#include <cstdint>
#include <memory>
#include <string>

class Exception;
// The backend's side of a control (a widget or window, or what paints a graphic control).
class TControlPeer;

// Base of every control: the control's VCL-style operations over a peer of the backend.
//
// A subclass makes its peer inside the parent control's and hands it to this constructor.
// Windowed controls (buttons, edit boxes, panels, check boxes) always
// lie above the controls that are painted on the parent's surface (labels, images, picture
// buttons); the constructor keeps that stacking for whatever order the
// controls are created in, and among each kind later controls lie above earlier ones.
class TControl : public TObject {
public:
    ~TControl() override;

    // For the backend: what stands behind the control.
    TControlPeer& Peer() const { return *peer_; }

    std::string Name() const;
    void SetName(const std::string& name);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const;
    // Hiding the control that has the keyboard focus leaves the focus on the window itself.
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);

    std::int32_t Tag() const { return tag_; }
    void SetTag(std::int32_t tag) { tag_ = tag; }

    std::string Hint() const;
    // Shown as a tooltip and offered to screen readers as the control's description.
    void SetHint(const std::string& hint);
    void SetCursor(TCursor cursor);

    const TFont& Font() const { return font_; }
    virtual void SetFont(const TFont& font);

    // The name a screen reader announces, for controls that show no text of their own.
    void SetAccessibleName(const std::string& name);
    // What a screen reader says about the control beyond its name; replaces the hint there.
    void SetAccessibleDescription(const std::string& description);

    // Repaints the control soon (from the event loop).
    void Invalidate();
    // Reports an error raised while the control painted or handled an event, such as a
    // picture that cannot be drawn, through Application->ShowException. The program goes on.
    void ReportError(const Exception& error);

protected:
    TControl(std::unique_ptr<TControlPeer> peer, bool windowed);

private:
    std::unique_ptr<TControlPeer> peer_;
    std::int32_t tag_ = 0;
    TFont font_;
};
