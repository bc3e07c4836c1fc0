#pragma once

#include <QAbstractButton>
#include <QImage>

#include <cstdint>

class QPainter;
class TSpeedButton;

// A picture button's widget: a raised push-button frame, 2 pixels wide, around a face that
// carries the button's glyph. It never takes the keyboard focus. The large glyph comes from
// its control, when it has one.
class SpeedButtonWidget : public QAbstractButton {
public:
    explicit SpeedButtonWidget(QWidget* parent, TSpeedButton* owner = nullptr);

    // The colour of the glyph's bottom-left pixel becomes transparent. Key names the glyph's
    // pixels (TBitmap::ImageKey), so that the same glyph is not made transparent again.
    void SetGlyph(const QImage& glyph, std::int64_t key = 0);
    std::int64_t GlyphKey() const { return glyphKey_; }

    // The large glyph was set or dropped: scale it anew.
    void LargeGlyphChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Against the left edge of `face`, centred vertically, one pixel further right and down
    // while the button is pressed (`down`).
    void PaintGlyph(QPainter& painter, const QRect& face, bool down);
    // The large glyph at the device's pixels, with their ratio set; null when there is none
    // or it failed to load.
    const QImage& ScaledLargeGlyph();

    TSpeedButton* owner_;
    QImage glyph_; // with the transparent colour made transparent
    std::int64_t glyphKey_ = 0;
    QImage scaled_; // the large glyph as drawn last
};
