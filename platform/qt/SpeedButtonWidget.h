#pragma once

#include <QAbstractButton>
#include <QImage>
#include <functional>

class QPainter;

// A picture button's widget: a raised push-button frame, 2 pixels wide, around a face that
// carries the button's glyph. It never takes the keyboard focus.
class SpeedButtonWidget : public QAbstractButton {
public:
    explicit SpeedButtonWidget(QWidget* parent);

    // The colour of the glyph's bottom-left pixel becomes transparent.
    void SetGlyph(const QImage& glyph);

    // Loads (once) and returns the glyph of twice the size that stands in for the glyph at a
    // device pixel ratio above 1; unset when there is none. It may throw.
    std::function<const QImage&()> LargeGlyph;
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

    QImage glyph_;  // with the transparent colour made transparent
    QImage scaled_; // the large glyph as drawn last
    bool largeFailed_ = false;
};
