#include "platform/TPanel.h"

#include "platform/qt/Accessibility.h"
#include "platform/qt/ControlPeer.h"
#include "platform/qt/PanelWidget.h"
#include "platform/qt/QtConvert.h"

namespace {

PanelWidget* PanelOf(const TPanel& panel) {
    return WidgetAs<PanelWidget>(panel);
}

} // namespace

TPanel::TPanel(TWinControl& parent)
    : TWinControl(NewPeer(new PanelWidget(Widget(parent)), true), &parent) {}

void TPanel::SetCaption(const std::string& caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = caption;
    PanelWidget* panel = PanelOf(*this);
    panel->Caption = ToQString(caption);
    panel->update();
    // Screen readers hear the caption as the name or, for a message panel, the description.
    TellScreenReaders(panel, {QAccessible::NameChanged, QAccessible::DescriptionChanged});
}

void TPanel::Announce() {
    ::Announce(PanelOf(*this));
}

void TPanel::SetBorderStyle(TBorderStyle style) {
    PanelOf(*this)->BorderStyle = style;
    PanelOf(*this)->update();
}

void TPanel::SetBevelOuter(TBevelCut cut) {
    PanelOf(*this)->BevelOuter = cut;
    PanelOf(*this)->update();
}

void TPanel::SetBevelInner(TBevelCut cut) {
    PanelOf(*this)->BevelInner = cut;
    PanelOf(*this)->update();
}

void TPanel::SetBevelWidth(int width) {
    PanelOf(*this)->BevelWidth = width;
    PanelOf(*this)->update();
}
