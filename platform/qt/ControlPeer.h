#pragma once

// The Qt side of a control: the widget behind it. Used inside the Qt backend and by the
// tests and tools that reach the widgets.

#include "platform/TControl.h"

#include <QMetaObject>
#include <QWidget>

#include <memory>

class TControlPeer {
public:
    // Takes over widget; the widget's parent may still delete it first (when the form goes).
    explicit TControlPeer(QWidget* widget);
    ~TControlPeer();
    TControlPeer(const TControlPeer&) = delete;
    TControlPeer& operator=(const TControlPeer&) = delete;

    // Null once the parent deleted the widget.
    QWidget* Widget() const { return widget_; }

private:
    QWidget* widget_;
    // Forgets the widget when its parent deletes it first; only this connection is undone
    // when the control goes (others, such as Qt's accessibility cache, stay).
    QMetaObject::Connection destroyed_;
};

// A new peer over widget.
inline std::unique_ptr<TControlPeer> NewPeer(QWidget* widget) {
    return std::make_unique<TControlPeer>(widget);
}

// The widget behind control; null once its parent deleted it.
inline QWidget* Widget(const TControl& control) {
    return control.Peer().Widget();
}

// The widget behind control as the widget class it was made with.
template <class T> T* WidgetAs(const TControl& control) {
    return static_cast<T*>(Widget(control));
}
