#include "platform/qt/ControlPeer.h"

#include "platform/qt/Accessibility.h"
#include "platform/qt/QtConvert.h"

#include <QPalette>

namespace {

// Marks the widgets of windowed controls, so that painted controls can be stacked below them.
constexpr const char* WindowedProperty = "zahlorinWindowed";

// A painted control goes below the windowed ones of its parent; a new widget is created on
// top of its siblings already, which is where a windowed control belongs.
void PlaceInStack(QWidget* widget, bool windowed) {
    QWidget* parent = widget->parentWidget();
    if (windowed || !parent) {
        return;
    }
    for (QObject* child : parent->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (sibling && sibling != widget && sibling->property(WindowedProperty).toBool()) {
            widget->stackUnder(sibling); // children() runs from bottom to top
            return;
        }
    }
}

void ApplyFont(QWidget* widget, const TFont& font) {
    widget->setFont(ToQFont(font));
    QPalette palette = widget->palette();
    const QColor color = ToQColor(font.Color);
    // The disabled colours stay the style's, so a disabled control still looks greyed out.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::Text, color);
        palette.setColor(group, QPalette::ButtonText, color);
    }
    widget->setPalette(palette);
}

// Qt would pass the focus on to the next control; a hidden control leaves it on the window.
void KeepFocusOnWindow(QWidget* widget) {
    QWidget* window = widget->window();
    QWidget* focus = window->focusWidget();
    if (focus && (focus == widget || widget->isAncestorOf(focus))) {
        window->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace

WidgetPeer::WidgetPeer(QWidget* widget, bool windowed) : widget_(widget) {
    destroyed_ = QObject::connect(widget_, &QObject::destroyed, [this] { widget_ = nullptr; });
    InstallAccessibility();
    widget_->setProperty(WindowedProperty, windowed);
    PlaceInStack(widget_, windowed);
    if (QWidget* parent = widget_->parentWidget()) {
        if (parent->isVisible()) {
            widget_->show();
        }
    }
}

WidgetPeer::~WidgetPeer() {
    if (widget_) {
        QObject::disconnect(destroyed_);
        QWidget* widget = widget_;
        widget_ = nullptr;
        delete widget;
    }
}

void WidgetPeer::Changed(const TControl& control, TChange what) {
    if (!widget_) {
        return;
    }
    switch (what) {
    case TChange::Name:
        widget_->setObjectName(ToQString(control.Name()));
        break;
    case TChange::Bounds:
        widget_->setGeometry(control.Left(), control.Top(), control.Width(), control.Height());
        NotifyCoverChanged(widget_);
        break;
    case TChange::Visible:
        if (!control.Visible()) {
            KeepFocusOnWindow(widget_);
        }
        widget_->setVisible(control.Visible());
        NotifyCoverChanged(widget_);
        break;
    case TChange::Enabled:
        widget_->setEnabled(control.Enabled());
        break;
    case TChange::Hint:
        widget_->setToolTip(ToQString(control.Hint()));
        widget_->setAccessibleDescription(ToQString(control.Hint()));
        break;
    case TChange::Cursor:
        widget_->setCursor(ToQtCursor(control.Cursor()));
        break;
    case TChange::Font:
        ApplyFont(widget_, control.Font());
        break;
    case TChange::AccessibleName:
        widget_->setAccessibleName(ToQString(control.AccessibleName()));
        break;
    case TChange::AccessibleDescription: {
        const QString value = ToQString(control.AccessibleDescription());
        if (value != widget_->accessibleDescription()) {
            widget_->setAccessibleDescription(value); // tells screen readers of the change
        }
        break;
    }
    case TChange::Caption: // the painted controls' own peers show it
        break;
    }
}

void WidgetPeer::Invalidate() {
    if (widget_) {
        widget_->update();
    }
}

void WidgetPeer::SetFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

bool WidgetPeer::Focused() const {
    return widget_->window()->focusWidget() == widget_;
}
