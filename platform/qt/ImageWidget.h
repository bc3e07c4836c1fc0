#pragma once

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

    // A new graphic, or a change of the present one (an animation step): repaint, opaque or
    // not. A new graphic may report its failure to draw again.
    void PictureChanged(const TGraphic* graphic, bool opaque);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Draws the picture at its own size at the top left of the control.
    void PaintPicture(QPainter& painter);

    const TGraphic* graphic_ = nullptr;
    bool opaque_ = false;
    bool failed_ = false;
    bool pressed_ = false;
};
