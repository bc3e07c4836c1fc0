/*
 * Label setters store their value and then either repaint or, with AutoSize on, resize to the
 * caption measured in the label's font. Paint fills the area unless transparent, then draws the
 * caption across the whole area.
 */
#include "platform/TLabel.h"

#include "platform/TCanvas.h"

#include <algorithm>

void TLabel::SetCaption(const std::string& caption) {
    // Resizes only when Change reports that the caption differed.
    if (Change(caption_, caption, TChange::Caption)) {
        AdjustSize();
    }
}

void TLabel::SetAutoSize(bool autoSize) {
    // Turning AutoSize off keeps the current bounds.
    autoSize_ = autoSize;
    AdjustSize();
}

void TLabel::SetAlignment(TAlignment alignment) {
    if (alignment != alignment_) {
        alignment_ = alignment;
        Invalidate();
    }
}

void TLabel::SetTransparent(bool transparent) {
    if (transparent != transparent_) {
        transparent_ = transparent;
        Invalidate();
    }
}

void TLabel::SetColor(TColor color) {
    if (color != color_) {
        color_ = color;
        Invalidate();
    }
}

void TLabel::SetFont(const TFont& font) {
    // A new font changes the text's extent, so the size is taken again after the base applies it.
    TControl::SetFont(font);
    AdjustSize();
}

void TLabel::AdjustSize() {
    if (!autoSize_) {
        return;
    }
    const TTextExtent text = TCanvas::Measuring().TextExtent(caption_, Font());
    // The width follows the text exactly, but the height only grows: a design height of 21 with
    // text 16 high stays 21, while 13 becomes 16.
    SetBounds(Left(), Top(), text.Width, std::max(Height(), text.Height));
}

void TLabel::Paint(TCanvas& canvas) {
    const TRect area{0, 0, Width(), Height()};
    if (!transparent_) {
        canvas.FillRect(area, color_);
    }
    canvas.TextRect(area, caption_, Font(), alignment_);
}
