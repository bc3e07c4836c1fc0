#pragma once

#include <QWidget>
#include <functional>

class QPainter;

// A picture control's widget: paints the picture (none yet) and reports clicks.
class ImageWidget : public QWidget {
public:
    explicit ImageWidget(QWidget* parent) : QWidget(parent) {}

    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The picture is drawn here, at the top left of the control.
    void PaintPicture(QPainter& painter);

    bool pressed_ = false;
};
