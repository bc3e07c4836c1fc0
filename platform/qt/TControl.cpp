#include "platform/TControl.h"

#include "platform/qt/Accessibility.h"
#include "platform/qt/QtConvert.h"

#include <QApplication>
#include <QWidget>

namespace {
// Marks the widgets of windowed controls, so that painted controls can be stacked below them.
constexpr const char* WindowedProperty = "zahlorinWindowed";
} // namespace

struct TControl::TDestroyedConnection {
    QMetaObject::Connection connection;
};

TControl::TControl(QWidget* widget, bool windowed)
    : widget_(widget), destroyed_(std::make_unique<TDestroyedConnection>()) {
    InstallAccessibility();
    // The parent may delete the widget first (when the form goes); forget it then.
    destroyed_->connection =
        QObject::connect(widget_, &QObject::destroyed, [this] { widget_ = nullptr; });
    widget_->setProperty(WindowedProperty, windowed);
    PlaceInStack(windowed);
    if (QWidget* parent = widget_->parentWidget()) {
        if (parent->isVisible()) {
            widget_->show();
        }
    }
}

TControl::~TControl() {
    if (widget_) {
        QObject::disconnect(destroyed_->connection);
        QWidget* widget = widget_;
        widget_ = nullptr;
        delete widget;
    }
}

void TControl::PlaceInStack(bool windowed) {
    QWidget* parent = widget_->parentWidget();
    if (windowed || !parent) {
        return; // a new widget is created on top of its siblings already
    }
    for (QObject* child : parent->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (sibling && sibling != widget_ && sibling->property(WindowedProperty).toBool()) {
            widget_->stackUnder(sibling); // children() runs from bottom to top
            return;
        }
    }
}

std::string TControl::Name() const {
    return ToStdString(widget_->objectName());
}
void TControl::SetName(const std::string& name) {
    widget_->setObjectName(ToQString(name));
}

int TControl::Left() const {
    return widget_->x();
}
int TControl::Top() const {
    return widget_->y();
}
int TControl::Width() const {
    return widget_->width();
}
int TControl::Height() const {
    return widget_->height();
}
void TControl::SetLeft(int left) {
    widget_->move(left, widget_->y());
    NotifyCoverChanged(widget_);
}
void TControl::SetTop(int top) {
    widget_->move(widget_->x(), top);
    NotifyCoverChanged(widget_);
}
void TControl::SetWidth(int width) {
    widget_->resize(width, widget_->height());
    NotifyCoverChanged(widget_);
}
void TControl::SetHeight(int height) {
    widget_->resize(widget_->width(), height);
    NotifyCoverChanged(widget_);
}
void TControl::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
    NotifyCoverChanged(widget_);
}

bool TControl::Visible() const {
    return !widget_->isHidden();
}

void TControl::SetVisible(bool visible) {
    if (visible == Visible()) {
        return;
    }
    if (!visible) {
        // Qt would pass the focus on to the next control; a hidden control leaves it on the window.
        QWidget* window = widget_->window();
        QWidget* focus = window->focusWidget();
        if (focus && (focus == widget_ || widget_->isAncestorOf(focus))) {
            window->setFocus(Qt::OtherFocusReason);
        }
    }
    widget_->setVisible(visible);
    NotifyCoverChanged(widget_);
}

bool TControl::Enabled() const {
    return !widget_->testAttribute(Qt::WA_ForceDisabled);
}
void TControl::SetEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}

std::string TControl::Hint() const {
    return ToStdString(widget_->toolTip());
}

void TControl::SetHint(const std::string& hint) {
    widget_->setToolTip(ToQString(hint));
    widget_->setAccessibleDescription(ToQString(hint));
}

void TControl::SetCursor(TCursor cursor) {
    widget_->setCursor(ToQtCursor(cursor));
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    widget_->setFont(ToQFont(font));
    QPalette palette = widget_->palette();
    const QColor color = ToQColor(font.Color);
    // The disabled colours stay the style's, so a disabled control still looks greyed out.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::Text, color);
        palette.setColor(group, QPalette::ButtonText, color);
    }
    widget_->setPalette(palette);
}

void TControl::SetAccessibleName(const std::string& name) {
    widget_->setAccessibleName(ToQString(name));
}

void TControl::SetAccessibleDescription(const std::string& description) {
    const QString value = ToQString(description);
    if (value != widget_->accessibleDescription()) {
        widget_->setAccessibleDescription(value); // tells screen readers of the change
    }
}
