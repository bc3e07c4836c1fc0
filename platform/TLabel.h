#pragma once

#include "platform/TCanvasPeer.h"
#include "platform/TControl.h"

#include <optional>
#include <string>

class TWinControl;

// A line of text painted on its parent. Transparent by default here (the design's labels
// show the background through); an opaque label fills itself with its Color. While a
// windowed control covers most of it, screen readers find it nameless (Accessible.h).
class TLabel : public TControl {
public:
    explicit TLabel(TWinControl& parent);

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // The label is the caption of `control` (a counter's "Bis jetzt Richtig ! :"): screen
    // readers hear the control as labelled by it. Set while the window is made; the control
    // belongs to the same form and lives as long as the label.
    void SetLabelFor(TControl& control) { labelFor_ = &control; }
    const TControl* LabelFor() const { return labelFor_; }
    // For screen readers (CoverChanges in Accessible.h): the cover they were last told of,
    // none before the first time.
    std::optional<bool> ToldCover() const { return toldCover_; }
    void SetToldCover(bool covered) const { toldCover_ = covered; }

    // With AutoSize on, the label takes the width of its text, growing to the right; its
    // height only grows to the font's line height, so the design heights (set for the
    // design's font metrics) stay.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    void SetFont(const TFont& font) override;

    // Its colour unless transparent, then the caption at the top, aligned.
    void Paint(TCanvas& canvas) override;

private:
    // With AutoSize on, gives the control the width of its text.
    void AdjustSize();

    std::string caption_;
    bool autoSize_ = true;
    const TControl* labelFor_ = nullptr;
    mutable std::optional<bool> toldCover_;
    TAlignment alignment_ = taLeftJustify;
    bool transparent_ = true;
    TColor color_ = clBtnFace;
};
