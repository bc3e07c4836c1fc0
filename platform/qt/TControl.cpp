#include "platform/TControl.h"

#include "platform/qt/Accessibility.h"
#include "platform/qt/ControlPeer.h"
#include "platform/qt/QtConvert.h"

#include <QApplication>
#include <QWidget>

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

} // namespace

TControl::TControl(std::unique_ptr<TControlPeer> peer, bool windowed) : peer_(std::move(peer)) {
    InstallAccessibility();
    QWidget* widget = peer_->Widget();
    widget->setProperty(WindowedProperty, windowed);
    PlaceInStack(widget, windowed);
    if (QWidget* parent = widget->parentWidget()) {
        if (parent->isVisible()) {
            widget->show();
        }
    }
}

TControl::~TControl() = default;

void TControl::Invalidate() {
    if (QWidget* widget = peer_->Widget()) {
        widget->update();
    }
}

std::string TControl::Name() const {
    return ToStdString(peer_->Widget()->objectName());
}
void TControl::SetName(const std::string& name) {
    peer_->Widget()->setObjectName(ToQString(name));
}

int TControl::Left() const {
    return peer_->Widget()->x();
}
int TControl::Top() const {
    return peer_->Widget()->y();
}
int TControl::Width() const {
    return peer_->Widget()->width();
}
int TControl::Height() const {
    return peer_->Widget()->height();
}
void TControl::SetLeft(int left) {
    peer_->Widget()->move(left, peer_->Widget()->y());
    NotifyCoverChanged(peer_->Widget());
}
void TControl::SetTop(int top) {
    peer_->Widget()->move(peer_->Widget()->x(), top);
    NotifyCoverChanged(peer_->Widget());
}
void TControl::SetWidth(int width) {
    peer_->Widget()->resize(width, peer_->Widget()->height());
    NotifyCoverChanged(peer_->Widget());
}
void TControl::SetHeight(int height) {
    peer_->Widget()->resize(peer_->Widget()->width(), height);
    NotifyCoverChanged(peer_->Widget());
}
void TControl::SetBounds(int left, int top, int width, int height) {
    peer_->Widget()->setGeometry(left, top, width, height);
    NotifyCoverChanged(peer_->Widget());
}

bool TControl::Visible() const {
    return !peer_->Widget()->isHidden();
}

void TControl::SetVisible(bool visible) {
    if (visible == Visible()) {
        return;
    }
    if (!visible) {
        // Qt would pass the focus on to the next control; a hidden control leaves it on the window.
        QWidget* window = peer_->Widget()->window();
        QWidget* focus = window->focusWidget();
        if (focus && (focus == peer_->Widget() || peer_->Widget()->isAncestorOf(focus))) {
            window->setFocus(Qt::OtherFocusReason);
        }
    }
    peer_->Widget()->setVisible(visible);
    NotifyCoverChanged(peer_->Widget());
}

bool TControl::Enabled() const {
    return !peer_->Widget()->testAttribute(Qt::WA_ForceDisabled);
}
void TControl::SetEnabled(bool enabled) {
    peer_->Widget()->setEnabled(enabled);
}

std::string TControl::Hint() const {
    return ToStdString(peer_->Widget()->toolTip());
}

void TControl::SetHint(const std::string& hint) {
    peer_->Widget()->setToolTip(ToQString(hint));
    peer_->Widget()->setAccessibleDescription(ToQString(hint));
}

void TControl::SetCursor(TCursor cursor) {
    peer_->Widget()->setCursor(ToQtCursor(cursor));
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    peer_->Widget()->setFont(ToQFont(font));
    QPalette palette = peer_->Widget()->palette();
    const QColor color = ToQColor(font.Color);
    // The disabled colours stay the style's, so a disabled control still looks greyed out.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::Text, color);
        palette.setColor(group, QPalette::ButtonText, color);
    }
    peer_->Widget()->setPalette(palette);
}

void TControl::SetAccessibleName(const std::string& name) {
    peer_->Widget()->setAccessibleName(ToQString(name));
}

void TControl::SetAccessibleDescription(const std::string& description) {
    const QString value = ToQString(description);
    if (value != peer_->Widget()->accessibleDescription()) {
        peer_->Widget()->setAccessibleDescription(value); // tells screen readers of the change
    }
}
