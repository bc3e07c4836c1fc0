#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

class QPainter;
class TGraphic;
class TPicture;

// A picture control's widget: paints its picture and reports clicks.
class ImageWidget : public QWidget {
public:
    explicit ImageWidget(QWidget* parent) : QWidget(parent) {}

    std::function<void()> OnClick;
    // The picture to paint; owned by the control.
    TPicture* Picture = nullptr;
    // Makes (once) and returns the picture of twice the size that stands in for Picture at a
    // device pixel ratio above 1; unset when there is none. It may throw.
    std::function<TPicture*()> LargePicture;

    // A new graphic, or a change of the present one (an animation step): repaint, opaque or
    // not. A new graphic may report its failure to draw again.
    void PictureChanged(const TGraphic* graphic, bool opaque);
    // The large picture was set, dropped or changed (an animation step): scale it anew.
    void LargePictureChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Draws the picture at its own size at the top left of the control.
    void PaintPicture(QPainter& painter);
    // Draws the large picture scaled to the device's pixels over the picture's area; false
    // when there is none or it failed, so that the picture itself is drawn.
    bool PaintLargePicture(QPainter& painter);

    // The large picture as drawn last: at the device's pixels, with their ratio set.
    QImage scaled_;
    bool largeFailed_ = false;

    const TGraphic* graphic_ = nullptr;
    bool opaque_ = false;
    bool failed_ = false;
    bool pressed_ = false;
};
