#include "platform/TLabel.h"

#include "platform/TWinControl.h"
#include "platform/qt/ControlPeer.h"
#include "platform/qt/LabelWidget.h"
#include "platform/qt/QtConvert.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

QLabel* LabelOf(const TLabel& label) {
    return WidgetAs<QLabel>(label);
}

} // namespace

TLabel::TLabel(TWinControl& parent)
    : TControl(NewPeer(new LabelWidget(Widget(parent)), false), &parent, false) {
    QLabel* label = LabelOf(*this);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(0);
    label->setIndent(0);
    SetTransparent(true);
}

void TLabel::SetCaption(const std::string& caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = caption;
    LabelOf(*this)->setText(ToQString(caption));
    AdjustSize();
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
    LabelOf(*this)->setAlignment(horizontal | Qt::AlignTop);
}

void TLabel::SetTransparent(bool transparent) {
    LabelOf(*this)->setAutoFillBackground(!transparent);
}

void TLabel::SetColor(TColor color) {
    QLabel* label = LabelOf(*this);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    label->setPalette(palette);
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
    QLabel* label = LabelOf(*this);
    const QFontMetricsF metrics(label->font());
    const int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(label->text())));
    const int height = std::max(Height(), static_cast<int>(std::ceil(metrics.height())));
    SetBounds(Left(), Top(), width, height);
}
