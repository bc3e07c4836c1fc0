#include "platform/TPanel.h"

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
    panel_->setAccessibleName(panel_->Caption);
    panel_->update();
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
