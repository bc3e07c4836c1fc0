#pragma once

#include "platform/qt/PaintedWidget.h"

#include <QImage>

class TImage;

// A picture control's widget: painted by its control, or at a device pixel ratio above 1 with
// its large picture; it reports clicks to it.
class ImageWidget : public Painted<QWidget> {
public:
    ImageWidget(QWidget* parent, TImage& owner) : Painted<QWidget>(parent), owner_(owner) {}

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
    // The large picture as drawn last: at the device's pixels, with their ratio set. Kept
    // because drawing and scaling the large picture costs more than a paint should.
    QImage scaled_;
    bool pressed_ = false;
};
