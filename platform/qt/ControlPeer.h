#pragma once

// The Qt side of a control: the widget behind it. Used inside the Qt backend and by the
// tests and tools that reach the widgets.

#include "platform/TControl.h"

#include <QMetaObject>
#include <QWidget>

#include <memory>

class WidgetPeer : public TControlPeer {
public:
    // Takes over widget; the widget's parent may still delete it first (when the form goes).
    // A windowed control's widget lies above the painted ones of its parent.
    WidgetPeer(QWidget* widget, bool windowed);
    ~WidgetPeer() override;

    // Null once the parent deleted the widget.
    QWidget* Widget() const { return widget_; }

    // Marks the widget with its face, for ControlOf.
    void Attached(TControl& control) override;
    void Changed(const TControl& control, TChange what) override;
    void Invalidate() override;
    void SetFocus() override;
    bool Focused() const override;

private:
    QWidget* widget_;
    // Forgets the widget when its parent deletes it first; only this connection is undone
    // when the control goes (others, such as Qt's accessibility cache, stay).
    QMetaObject::Connection destroyed_;
};

// A new peer over widget.
inline std::unique_ptr<WidgetPeer> NewPeer(QWidget* widget, bool windowed) {
    return std::make_unique<WidgetPeer>(widget, windowed);
}

// The widget behind control; null once its parent deleted it.
inline QWidget* Widget(const TControl& control) {
    return static_cast<WidgetPeer&>(control.Peer()).Widget();
}

// The face of a control's widget (for Qt's side asking about it, such as a screen reader);
// null for a widget that is no control's, or once its control is going.
const TControl* ControlOf(const QObject* widget);

// The widget behind control as the widget class it was made with.
template <class T> T* WidgetAs(const TControl& control) {
    return static_cast<T*>(Widget(control));
}
