#pragma once

#include "platform/TColor.h"
#include "platform/TCursor.h"
#include "platform/TFont.h"
#include "platform/TObject.h"

#include <cstdint>
#include <memory>
#include <string>

class QWidget;

// Base of every control: one Qt widget behind the control's VCL-style operations.
//
// A subclass creates its widget with the parent control's Widget() as Qt parent and hands
// it to this constructor. Windowed controls (buttons, edit boxes, panels, check boxes) always
// lie above the controls that are painted on the parent's surface (labels, images, picture
// buttons); the constructor keeps that stacking for whatever order the
// controls are created in, and among each kind later controls lie above earlier ones.
class TControl : public TObject {
public:
    ~TControl() override;

    QWidget* Widget() const { return widget_; }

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

protected:
    TControl(QWidget* widget, bool windowed);

private:
    void PlaceInStack(bool windowed);

    // The connection that forgets the widget when its parent deletes it first; only this one
    // is undone when the control goes (others, such as Qt's accessibility cache, stay).
    struct TDestroyedConnection;

    QWidget* widget_;
    std::unique_ptr<TDestroyedConnection> destroyed_;
    std::int32_t tag_ = 0;
    TFont font_;
};
