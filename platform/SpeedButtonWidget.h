#pragma once

#include <QAbstractButton>

class QPainter;

// A picture button's widget: a raised push-button frame, 2 pixels wide, around a face that
// will carry the button's glyph. It never takes the keyboard focus.
class SpeedButtonWidget : public QAbstractButton {
public:
    explicit SpeedButtonWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The glyph goes here: against the left edge of `face`, centred vertically, one pixel
    // further right and down while the button is pressed (`down`).
    void PaintGlyph(QPainter& painter, const QRect& face, bool down);
};
