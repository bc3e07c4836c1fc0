/*
 * Backs a panel with a windowed PanelWidget that paints its caption itself. A caption change
 * stores the text on the widget, repaints it and tells screen readers. All other changes go to
 * WidgetPeer. Announce passes the widget to the global Announce.
 */
#include "platform/TPanel.h"

#include "platform/qt/Accessibility.h"
#include "platform/qt/ControlPeer.h"
#include "platform/qt/PanelWidget.h"
#include "platform/qt/QtConvert.h"

namespace {

PanelWidget* PanelOf(const TPanel& panel) {
    return WidgetAs<PanelWidget>(panel);
}

class PanelPeer : public WidgetPeer {
public:
    using WidgetPeer::WidgetPeer;

    void Changed(const TControl& control, TChange what) override {
        if (what != TChange::Caption) {
            WidgetPeer::Changed(control, what);
            return;
        }
        auto* panel = static_cast<PanelWidget*>(Widget());
        if (!panel) {
            return;
        }
        panel->Caption = ToQString(static_cast<const TPanel&>(control).Caption());
        // The widget draws from the Caption field, so update() is needed to show new text.
        panel->update();
        // Screen readers hear the caption as the name or, for a message panel, the description.
        TellScreenReaders(panel, {QAccessible::NameChanged, QAccessible::DescriptionChanged});
    }
};

} // namespace

TPanel::TPanel(TWinControl& parent)
    : TWinControl(std::make_unique<PanelPeer>(new PanelWidget(Widget(parent)), true), &parent) {
    PanelOf(*this)->SetOwner(*this);
}

void TPanel::Announce() {
    ::Announce(PanelOf(*this));
}
