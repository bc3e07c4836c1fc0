#pragma once

#include <QAbstractButton>
#include <QImage>

class QPainter;

// A picture button's widget: a raised push-button frame, 2 pixels wide, around a face that
// carries the button's glyph. It never takes the keyboard focus.
class SpeedButtonWidget : public QAbstractButton {
public:
    explicit SpeedButtonWidget(QWidget* parent);

    // The colour of the glyph's bottom-left pixel becomes transparent.
    void SetGlyph(const QImage& glyph);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Against the left edge of `face`, centred vertically, one pixel further right and down
    // while the button is pressed (`down`).
    void PaintGlyph(QPainter& painter, const QRect& face, bool down);

    QImage glyph_; // with the transparent colour made transparent
};
