#include "platform/qt/Accessibility.h"

#include "platform/TWinControl.h"
#include "platform/qt/ControlPeer.h"
#include "platform/qt/FormWidget.h"
#include "platform/qt/LabelWidget.h"
#include "platform/qt/PanelWidget.h"
#include "platform/qt/QtConvert.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>

#include <algorithm>
#include <array>

namespace {

// What a screen reader was last told of a label's cover, so that only a change is told.

// A label, panel or form as the model describes it; Qt's own interface for the rest (its
// states, its geometry, its children). A panel that may announce holds the notification's
// lines after its own controls.
class FaceAccessible : public QAccessibleWidget {
public:
    FaceAccessible(QWidget* widget, QAccessible::Role role, bool announces);
    ~FaceAccessible() override;

    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // Tells a screen reader that the lines' texts may have changed.
    void LinesChanged() const;

private:
    // Null once the face is going.
    const TControl* Face() const { return ControlOf(object()); }
    int LineCount() const;

    QAccessible::Role role_;
    std::array<QAccessible::Id, AnnouncementLineCount> lines_ = {};
    bool announces_;
};

// One line of a notification, as a label of its own inside it: a screen reader speaks a
// notification that appears as the labels within it, in their order.
class NotificationLine : public QAccessibleInterface {
public:
    NotificationLine(QWidget* panel, std::size_t index) : panel_(panel), index_(index) {}

    bool isValid() const override { return !panel_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Parent() ? Parent()->window() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return Parent(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return Parent() ? Parent()->rect() : QRect(); }
    QAccessible::Role role() const override { return ToQtRole(TAccessibleRole::StaticText); }
    QAccessible::State state() const override { return {}; }

    QString text(QAccessible::Text kind) const override {
        const TControl* face = panel_ ? ControlOf(panel_.data()) : nullptr;
        if (kind != QAccessible::Name || !face) {
            return {};
        }
        const auto lines = AccessibleInfo(*face).Lines;
        return index_ < lines.size() ? ToQString(lines[index_]) : QString();
    }

private:
    QAccessibleInterface* Parent() const {
        return panel_ ? QAccessible::queryAccessibleInterface(panel_.data()) : nullptr;
    }

    QPointer<QWidget> panel_;
    std::size_t index_;
};

FaceAccessible::FaceAccessible(QWidget* widget, QAccessible::Role role, bool announces)
    : QAccessibleWidget(widget, role), role_(role), announces_(announces) {
    for (std::size_t index = 0; announces_ && index < lines_.size(); ++index) {
        // Owned by Qt's accessibility cache, and removed from it with the panel.
        lines_[index] =
            QAccessible::registerAccessibleInterface(new NotificationLine(widget, index));
    }
}

FaceAccessible::~FaceAccessible() {
    for (std::size_t index = 0; announces_ && index < lines_.size(); ++index) {
        QAccessible::deleteAccessibleInterface(lines_[index]);
    }
}

QAccessible::Role FaceAccessible::role() const {
    const TControl* face = Face();
    return face ? ToQtRole(AccessibleInfo(*face).Role) : role_;
}

QString FaceAccessible::text(QAccessible::Text kind) const {
    const TControl* face = Face();
    if (!face || (kind != QAccessible::Name && kind != QAccessible::Description)) {
        return QAccessibleWidget::text(kind);
    }
    const TAccessibleInfo info = AccessibleInfo(*face);
    return ToQString(kind == QAccessible::Name ? info.Name : info.Description);
}

// The base class finds the labels whose buddy this widget is; the model knows both ways.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
FaceAccessible::relations(QAccessible::Relation match) const {
    auto result = QAccessibleWidget::relations(match);
    const TControl* face = Face();
    if (!face) {
        return result;
    }
    const TAccessibleInfo info = AccessibleInfo(*face);
    const auto add = [&result](const TControl* control, QAccessible::Relation relation) {
        if (QWidget* widget = control ? Widget(*control) : nullptr) {
            result.append({QAccessible::queryAccessibleInterface(widget), relation});
        }
    };
    if (match & QAccessible::Label) {
        for (const TControl* label : info.LabelledBy) {
            add(label, QAccessible::Label);
        }
    }
    if (match & QAccessible::Labelled) {
        add(info.LabelFor, QAccessible::Labelled);
    }
    return result;
}

int FaceAccessible::LineCount() const {
    const TControl* face = Face();
    if (!announces_ || !face) {
        return 0;
    }
    return static_cast<int>(std::min(AccessibleInfo(*face).Lines.size(), lines_.size()));
}

// The lines come after the panel's own controls (a message panel has none).
int FaceAccessible::childCount() const {
    return QAccessibleWidget::childCount() + LineCount();
}

QAccessibleInterface* FaceAccessible::child(int index) const {
    const int controls = QAccessibleWidget::childCount();
    if (index < controls) {
        return QAccessibleWidget::child(index);
    }
    if (index >= controls + LineCount()) {
        return nullptr;
    }
    return QAccessible::accessibleInterface(lines_[static_cast<std::size_t>(index - controls)]);
}

int FaceAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const int count = LineCount();
    for (int line = 0; line < count; ++line) {
        if (QAccessible::accessibleInterface(lines_[static_cast<std::size_t>(line)]) == child) {
            return QAccessibleWidget::childCount() + line;
        }
    }
    return QAccessibleWidget::indexOfChild(child);
}

void FaceAccessible::LinesChanged() const {
    for (std::size_t index = 0; announces_ && index < lines_.size(); ++index) {
        QAccessibleEvent event(QAccessible::accessibleInterface(lines_[index]),
                               QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

// The widget classes stand for the faces: the role given here holds until the face is known.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    // Owned by Qt's accessibility cache.
    if (auto* label = dynamic_cast<LabelWidget*>(object)) {
        return new FaceAccessible(label, ToQtRole(TAccessibleRole::StaticText), false);
    }
    if (auto* panel = dynamic_cast<PanelWidget*>(object)) {
        return new FaceAccessible(panel, ToQtRole(TAccessibleRole::Pane), true);
    }
    if (auto* form = dynamic_cast<FormWidget*>(object)) {
        return new FaceAccessible(form, ToQtRole(TAccessibleRole::Window), false);
    }
    return nullptr;
}

// A label whose cover changed is told as a name change; the focus left on the window itself
// (the focused answer box was hidden) goes to what the box uncovered, so that a screen reader
// says it; typing still goes nowhere.
void TellCoverChanged(const TControl& control) {
    for (const TCoverChange& change : CoverChanges(control)) {
        QWidget* label = Widget(*change.Label);
        if (!label || !QAccessible::isActive() || !label->isVisible()) {
            continue;
        }
        TellScreenReaders(label, {QAccessible::NameChanged});
        QWidget* window = label->window();
        const QWidget* focus = window->focusWidget();
        if (!change.Covered && window->isActiveWindow() && (!focus || focus == window)) {
            label->setFocus(Qt::OtherFocusReason);
        }
    }
}

} // namespace

QAccessible::Role ToQtRole(TAccessibleRole role) {
    switch (role) {
    case TAccessibleRole::Window:
        return QAccessible::Window; // a frame, not a filler
    case TAccessibleRole::Pane:
        return QAccessible::Client;
    case TAccessibleRole::StaticText:
        return QAccessible::StaticText;
    case TAccessibleRole::Notification:
        return QAccessible::Notification;
    case TAccessibleRole::PushButton:
        return QAccessible::PushButton;
    case TAccessibleRole::CheckBox:
        return QAccessible::CheckBox;
    case TAccessibleRole::EditableText:
        return QAccessible::EditableText;
    }
    return QAccessible::Client;
}

void TellScreenReaders(QWidget* widget, std::initializer_list<QAccessible::Event> events) {
    if (!QAccessible::isActive()) {
        return;
    }
    for (const QAccessible::Event type : events) {
        QAccessibleEvent event(widget, type);
        QAccessible::updateAccessibility(&event);
    }
}

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

void AccessibleChanged(QWidget* widget, const TControl& control, TChange what) {
    switch (what) {
    case TChange::Bounds:
    case TChange::Visible:
        TellCoverChanged(control);
        break;
    case TChange::AccessibleName:
        // Qt's own interfaces read the name from the widget (the faces' ones from the model).
        widget->setAccessibleName(ToQString(control.AccessibleName()));
        break;
    case TChange::Hint:
    case TChange::AccessibleDescription: {
        const QString description = ToQString(AccessibleInfo(control).Description);
        if (description != widget->accessibleDescription()) {
            widget->setAccessibleDescription(description); // tells screen readers of the change
        }
        break;
    }
    default:
        break;
    }
}

void Announce(QWidget* panel) {
    if (!panel->isVisible() || !QAccessible::isActive()) {
        return;
    }
    if (auto* accessible =
            dynamic_cast<FaceAccessible*>(QAccessible::queryAccessibleInterface(panel))) {
        accessible->LinesChanged();
    }
    TellScreenReaders(panel, {QAccessible::ObjectShow});
}
