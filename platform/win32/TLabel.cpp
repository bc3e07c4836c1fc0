#include "platform/TLabel.h"

#include "platform/TWinControl.h"
#include "platform/win32/AnsiText.h"
#include "platform/win32/Bevels.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/GdiHandle.h"
#include "platform/win32/GraphicControlPeer.h"
#include "platform/win32/SystemColors.h"

#include <algorithm>

namespace {

// A line of text painted on its parent, over what lies beneath or on its own colour.
class LabelPeer : public GraphicControlPeer {
public:
    using GraphicControlPeer::GraphicControlPeer;

    std::string Text; // in code page 1252
    UINT Alignment = DT_LEFT;
    bool Transparent = true;
    COLORREF Color = ::GetSysColor(COLOR_BTNFACE);

    void Paint(HDC dc) override {
        RECT area = Bounds();
        if (!Transparent) {
            FillSolid(dc, area, Color);
        }
        SelectedObject font(dc, FontFor(Font()));
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, ToColorRef(Font().Color));
        ::DrawTextA(dc, Text.c_str(), static_cast<int>(Text.size()), &area,
                    Alignment | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    }

    // The text's width and the font's line height.
    SIZE TextSize() const {
        SIZE size{0, 0};
        HDC dc = MeasuringDC();
        if (dc == nullptr) {
            return size;
        }
        SelectedObject font(dc, FontFor(Font()));
        TEXTMETRICA metrics{};
        ::GetTextMetricsA(dc, &metrics);
        ::GetTextExtentPoint32A(dc, Text.c_str(), static_cast<int>(Text.size()), &size);
        size.cy = metrics.tmHeight;
        return size;
    }
};

LabelPeer& PeerOf(TLabel& label) {
    return static_cast<LabelPeer&>(label.Peer());
}

} // namespace

TLabel::TLabel(TWinControl& parent)
    : TControl(std::make_unique<LabelPeer>(HostOf(parent)), &parent, false) {}

void TLabel::SetCaption(const std::string& caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = caption;
    PeerOf(*this).Text = ToAnsi(caption);
    Invalidate();
    AdjustSize();
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustSize();
}

void TLabel::SetAlignment(TAlignment alignment) {
    UINT flags = DT_LEFT;
    if (alignment == taCenter) {
        flags = DT_CENTER;
    } else if (alignment == taRightJustify) {
        flags = DT_RIGHT;
    }
    PeerOf(*this).Alignment = flags;
    Invalidate();
}

void TLabel::SetTransparent(bool transparent) {
    PeerOf(*this).Transparent = transparent;
    Invalidate();
}

void TLabel::SetColor(TColor color) {
    PeerOf(*this).Color = ToColorRef(color);
    Invalidate();
}

void TLabel::SetFont(const TFont& font) {
    TControl::SetFont(font);
    AdjustSize();
}

// The width follows the text; the height only grows to the line height, so the design
// heights (set for the design's font metrics) stay.
void TLabel::AdjustSize() {
    if (!autoSize_) {
        return;
    }
    const SIZE text = PeerOf(*this).TextSize();
    SetBounds(Left(), Top(), text.cx, std::max<int>(Height(), text.cy));
}
