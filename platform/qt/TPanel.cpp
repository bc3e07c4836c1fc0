#include "platform/TPanel.h"

#include "platform/qt/Accessibility.h"
#include "platform/qt/PanelWidget.h"
#include "platform/qt/QtConvert.h"

TPanel::TPanel(TWinControl& parent) : TWinControl(new PanelWidget(parent.Widget())) {
    panel_ = static_cast<PanelWidget*>(Widget());
}

void TPanel::SetCaption(const std::string& caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = caption;
    panel_->Caption = ToQString(caption);
    panel_->update();
    // Screen readers hear the caption as the name or, for a message panel, the description.
    TellScreenReaders(panel_, {QAccessible::NameChanged, QAccessible::DescriptionChanged});
}

void TPanel::SetAnnouncing() {
    ::SetAnnouncing(panel_);
}

void TPanel::Announce() {
    ::Announce(panel_);
}

void TPanel::SetBorderStyle(TBorderStyle style) {
    panel_->BorderStyle = style;
    panel_->update();
}

void TPanel::SetBevelOuter(TBevelCut cut) {
    panel_->BevelOuter = cut;
    panel_->update();
}

void TPanel::SetBevelInner(TBevelCut cut) {
    panel_->BevelInner = cut;
    panel_->update();
}

void TPanel::SetBevelWidth(int width) {
    panel_->BevelWidth = width;
    panel_->update();
}
