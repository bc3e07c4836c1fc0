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

// A label as Qt offers it, except that a covered label is neither showing nor named, and a
// label that is another control's caption says so.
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

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (IsCovered(widget())) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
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

// A panel; a message panel is a notification whose description is its caption, the form
// in which a screen reader presents a notification that appears without the focus moving.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(PanelWidget* panel) : QAccessibleWidget(panel) {}

    QAccessible::Role role() const override {
        return Announcing() ? QAccessible::Notification : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return Panel()->Caption;
        }
        if (kind == QAccessible::Description && Announcing()) {
            return Panel()->Caption;
        }
        return QAccessibleWidget::text(kind);
    }

private:
    PanelWidget* Panel() const { return static_cast<PanelWidget*>(widget()); }
    bool Announcing() const { return widget()->property(AnnouncingProperty).toBool(); }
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
    // Nobody listens: a label's state and name work its cover out whenever they are asked.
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
        if (label->isVisible()) {
            TellScreenReaders(label, {covered ? QAccessible::ObjectHide : QAccessible::ObjectShow,
                                      QAccessible::NameChanged});
        }
    }
}

void SetAnnouncing(QWidget* panel) {
    panel->setProperty(AnnouncingProperty, true);
}

void Announce(QWidget* panel) {
    if (panel->isVisible()) {
        TellScreenReaders(panel, {QAccessible::DescriptionChanged, QAccessible::ObjectShow});
    }
}
