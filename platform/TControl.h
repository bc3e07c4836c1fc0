#pragma once

#include "platform/TColor.h"
#include "platform/TCursor.h"
#include "platform/TFont.h"
#include "platform/TObject.h"

#include <cstdint>
#include <memory>
#include <string>

#include "platform/TControlPeer.h"

#include <vector>

class Exception;
class TCanvas;
class TWinControl;

// Base of every control: the control's VCL-style operations over a peer of the backend. The
// control holds every value itself and tells the peer of each change.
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

    // The windowed control it lies in; none for a form.
    TWinControl* Parent() const { return parent_; }
    bool Windowed() const { return windowed_; }

    std::string Name() const { return name_; }
    void SetName(const std::string& name);

    // In the parent's client coordinates.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    // Hiding the control that has the keyboard focus leaves the focus on the window itself.
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    std::int32_t Tag() const { return tag_; }
    void SetTag(std::int32_t tag) { tag_ = tag; }

    std::string Hint() const { return hint_; }
    // Shown as a tooltip and offered to screen readers as the control's description.
    void SetHint(const std::string& hint);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

    const TFont& Font() const { return font_; }
    virtual void SetFont(const TFont& font);

    // The name a screen reader announces, for controls that show no text of their own.
    const std::string& AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(const std::string& name);
    // What a screen reader says about the control beyond its name; replaces the hint there.
    const std::string& AccessibleDescription() const { return accessibleDescription_; }
    void SetAccessibleDescription(const std::string& description);

    // Repaints the control soon (from the event loop).
    void Invalidate();
    // For the backend: paints a control that has no native look of its own on canvas, whose
    // origin is the control's top left.
    virtual void Paint(TCanvas& /*canvas*/) {}
    // Reports an error raised while the control painted or handled an event, such as a
    // picture that cannot be drawn, through Application->ShowException. The program goes on.
    void ReportError(const Exception& error);

protected:
    // Joins the parent's controls, above its other controls of the same kind.
    TControl(std::unique_ptr<TControlPeer> peer, TWinControl* parent, bool windowed);

    // Stores value in field and tells the peer, unless it is what the field holds already.
    template <class T> bool Change(T& field, const T& value, TChange what) {
        if (field == value) {
            return false;
        }
        field = value;
        peer_->Changed(*this, what);
        return true;
    }

private:
    friend class TWinControl;

    std::unique_ptr<TControlPeer> peer_;
    TWinControl* parent_;
    bool windowed_;
    std::string name_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    std::int32_t tag_ = 0;
    std::string hint_;
    TCursor cursor_ = crDefault;
    TFont font_;
    std::string accessibleName_;
    std::string accessibleDescription_;
};
