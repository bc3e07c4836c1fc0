#pragma once

#include <QImage>
#include <QWidget>

class QPainter;
class TImage;

// A picture control's widget: paints its control's picture and reports clicks to it.
class ImageWidget : public QWidget {
public:
    ImageWidget(QWidget* parent, TImage& owner) : QWidget(parent), owner_(owner) {}

    // The picture changed, or whether the control is opaque: repaint. With largeChanged the
    // large picture was set, dropped or changed (an animation step) and is scaled anew.
    void Redraw(bool largeChanged);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Draws the large picture scaled to the device's pixels over the picture's area; false
    // when there is none or it failed, so that the picture itself is drawn.
    bool PaintLargePicture(QPainter& painter);

    TImage& owner_;
    // The large picture as drawn last: at the device's pixels, with their ratio set.
    QImage scaled_;
    bool pressed_ = false;
};
