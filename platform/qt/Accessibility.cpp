#include "platform/qt/Accessibility.h"

#include "platform/qt/FormWidget.h"
#include "platform/qt/LabelWidget.h"
#include "platform/qt/PanelWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QPointer>

namespace {

constexpr const char* AnnouncingProperty = "zahlorinAnnouncing";
constexpr const char* CoveredProperty = "zahlorinCovered";

// More than half of the label lies under a visible sibling stacked above it. (Controls
// with a window of their own lie above the labels, so the answer box covers the product.)
bool IsCovered(const QWidget* label) {
    const QWidget* parent = label->parentWidget();
    if (!parent) {
        return false;
    }
    const QRect area = label->geometry();
    const qint64 labelArea = qint64(area.width()) * area.height();
    bool above = false;
    for (const QObject* child : parent->children()) { // from bottom to top
        if (child == label) {
            above = true;
            continue;
        }
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (!above || !sibling || sibling->isHidden()) {
            continue;
        }
        const QRect overlap = area & sibling->geometry();
        if (2 * qint64(overlap.width()) * overlap.height() > labelArea) {
            return true;
        }
    }
    return false;
}

// A label as Qt offers it, except that a covered label has no name, and a label that is
// another control's caption says so. A covered label stays showing: a screen reader keeps
// the states it has read and Qt tells it only of a change of "showing", never of "visible",
// so a label once reported hidden would stay unreadable after it is uncovered; a new name
// is read anew.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) {
            return QAccessibleWidget::text(kind);
        }
        if (IsCovered(widget())) {
            return {};
        }
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? Label()->text() : name;
    }

    // The base class finds the labels whose buddy this label is (Label, "labelled by");
    // here the reverse (Labelled, "label for").
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto result = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && Label()->buddy()) {
            result.append(
                {QAccessible::queryAccessibleInterface(Label()->buddy()), QAccessible::Labelled});
        }
        return result;
    }

private:
    QLabel* Label() const { return static_cast<QLabel*>(widget()); }
};

// One line of a message panel, as a label of its own inside the notification: a screen
// reader speaks a notification that appears as the labels within it, in their order.
class PanelLine : public QAccessibleInterface {
public:
    PanelLine(PanelWidget* panel, int index) : panel_(panel), index_(index) {}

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
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return {}; }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !panel_) {
            return {};
        }
        return index_ == 0 ? panel_->Caption : panel_->accessibleDescription();
    }

private:
    QAccessibleInterface* Parent() const {
        return panel_ ? QAccessible::queryAccessibleInterface(panel_.data()) : nullptr;
    }

    QPointer<PanelWidget> panel_;
    int index_;
};

// A panel; a message panel is a notification holding two lines: its caption, and what the
// program says after it (the panel's accessible description, such as the next question). A
// screen reader speaks a notification that appears without the focus moving as its role,
// its name and the lines within it; the notification itself has no description, which
// would be spoken once more after them.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(PanelWidget* panel) : QAccessibleWidget(panel) {
        for (int index = 0; index < LineCount; ++index) {
            // Owned by Qt's accessibility cache, and removed from it with the panel.
            lines_[index] = QAccessible::registerAccessibleInterface(new PanelLine(panel, index));
        }
    }
    ~PanelAccessible() override {
        for (const QAccessible::Id line : lines_) {
            QAccessible::deleteAccessibleInterface(line);
        }
    }

    QAccessible::Role role() const override {
        return Announcing() ? QAccessible::Notification : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return Panel()->Caption;
        }
        if (kind == QAccessible::Description && Announcing()) {
            return {};
        }
        return QAccessibleWidget::text(kind);
    }

    // The lines come after the panel's own controls (a message panel has none).
    int childCount() const override {
        return QAccessibleWidget::childCount() + (Announcing() ? LineCount : 0);
    }
    QAccessibleInterface* child(int index) const override {
        const int controls = QAccessibleWidget::childCount();
        if (index < controls) {
            return QAccessibleWidget::child(index);
        }
        if (!Announcing() || index >= controls + LineCount) {
            return nullptr;
        }
        return QAccessible::accessibleInterface(lines_[index - controls]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int line = 0; Announcing() && line < LineCount; ++line) {
            if (QAccessible::accessibleInterface(lines_[line]) == child) {
                return QAccessibleWidget::childCount() + line;
            }
        }
        return QAccessibleWidget::indexOfChild(child);
    }

    // Tells a screen reader that the lines' texts may have changed.
    void LinesChanged() const {
        for (const QAccessible::Id line : lines_) {
            QAccessibleEvent event(QAccessible::accessibleInterface(line),
                                   QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
    }

private:
    static constexpr int LineCount = 2;

    PanelWidget* Panel() const { return static_cast<PanelWidget*>(widget()); }
    bool Announcing() const { return widget()->property(AnnouncingProperty).toBool(); }

    QAccessible::Id lines_[LineCount] = {};
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* label = dynamic_cast<LabelWidget*>(object)) {
        return new LabelAccessible(label); // owned by Qt's accessibility cache
    }
    if (auto* panel = dynamic_cast<PanelWidget*>(object)) {
        return new PanelAccessible(panel);
    }
    if (auto* form = dynamic_cast<FormWidget*>(object)) {
        return new QAccessibleWidget(form, QAccessible::Window); // a frame, not a filler
    }
    return nullptr;
}

// While nobody listens the labels' cover is not followed; when a screen reader starts
// listening it sees each label as it is then, and changes are told from there on. Owned by
// the application, so that it stops observing before Qt's own state is gone.
class CoverRecorder : public QObject, public QAccessible::ActivationObserver {
public:
    explicit CoverRecorder(QObject* application) : QObject(application) {
        QAccessible::installActivationObserver(this);
    }
    ~CoverRecorder() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override {
        if (!active) {
            return;
        }
        for (QWidget* widget : QApplication::allWidgets()) {
            if (dynamic_cast<LabelWidget*>(widget)) {
                widget->setProperty(CoveredProperty, IsCovered(widget));
            }
        }
    }
};

} // namespace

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
    static QPointer<CoverRecorder> recorder;
    if (!recorder && qApp) {
        recorder = new CoverRecorder(qApp); // owned by the application
    }
}

void NotifyCoverChanged(QWidget* control) {
    // Nobody listens: a label's name works its cover out whenever it is asked.
    QWidget* parent = control->parentWidget();
    if (!parent || !QAccessible::isActive()) {
        return;
    }
    for (QObject* child : parent->children()) {
        auto* label = dynamic_cast<LabelWidget*>(child);
        if (!label) {
            continue;
        }
        const bool covered = IsCovered(label);
        if (covered == label->property(CoveredProperty).toBool()) {
            continue;
        }
        label->setProperty(CoveredProperty, covered);
        if (!label->isVisible()) {
            continue;
        }
        TellScreenReaders(label, {QAccessible::NameChanged});
        // The focus left on the window itself (the focused answer box was hidden) goes to
        // what the box uncovered, so that a screen reader says it; typing still goes nowhere.
        QWidget* window = label->window();
        const QWidget* focus = window->focusWidget();
        if (!covered && window->isActiveWindow() && (!focus || focus == window)) {
            label->setFocus(Qt::OtherFocusReason);
        }
    }
}

void SetAnnouncing(QWidget* panel) {
    panel->setProperty(AnnouncingProperty, true);
}

void Announce(QWidget* panel) {
    if (!panel->isVisible() || !QAccessible::isActive()) {
        return;
    }
    if (auto* accessible =
            dynamic_cast<PanelAccessible*>(QAccessible::queryAccessibleInterface(panel))) {
        accessible->LinesChanged();
    }
    TellScreenReaders(panel, {QAccessible::ObjectShow});
}
