#include "platform/TLabel.h"

#include "platform/TWinControl.h"
#include "platform/qt/LabelWidget.h"
#include "platform/qt/QtConvert.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

TLabel::TLabel(TWinControl& parent) : TControl(new LabelWidget(parent.Widget()), false) {
    label_ = static_cast<QLabel*>(Widget());
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setMargin(0);
    label_->setIndent(0);
    SetTransparent(true);
}

void TLabel::SetCaption(const std::string& caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = caption;
    label_->setText(ToQString(caption));
    AdjustSize();
}

void TLabel::SetLabelFor(TControl& control) {
    // The buddy carries the relation; without an "&" in the caption it adds no accelerator.
    label_->setBuddy(control.Widget());
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustSize();
}

void TLabel::SetAlignment(TAlignment alignment) {
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (alignment == taCenter) {
        horizontal = Qt::AlignHCenter;
    } else if (alignment == taRightJustify) {
        horizontal = Qt::AlignRight;
    }
    label_->setAlignment(horizontal | Qt::AlignTop);
}

void TLabel::SetTransparent(bool transparent) {
    label_->setAutoFillBackground(!transparent);
}

void TLabel::SetColor(TColor color) {
    QPalette palette = label_->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    label_->setPalette(palette);
}

void TLabel::SetFont(const TFont& font) {
    TControl::SetFont(font);
    AdjustSize();
}

void TLabel::AdjustSize() {
    if (!autoSize_) {
        return;
    }
    // The width follows the text; the height only grows to the line height, so the design
    // heights (set for the design's font metrics) stay.
    const QFontMetricsF metrics(label_->font());
    const int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(label_->text())));
    const int height = std::max(label_->height(), static_cast<int>(std::ceil(metrics.height())));
    label_->resize(width, height);
}
