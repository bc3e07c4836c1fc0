#pragma once

// The widgets of the painted controls: each paints by making a canvas over its painter and
// handing it to its control's face (TControl::Paint).

#include "platform/TControl.h"
#include "platform/qt/CanvasPeer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

// The control is set once it is made (its constructor makes the widget first).
template <class Base> class Painted : public Base {
public:
    explicit Painted(QWidget* parent) : Base(parent) {}

    TControl* Owner() const { return owner_; }
    void SetOwner(TControl& owner) { owner_ = &owner; }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!owner_) {
            return;
        }
        QPainter painter(this);
        TCanvas canvas = CanvasOn(painter, *this, event->rect());
        owner_->Paint(canvas);
    }

private:
    TControl* owner_ = nullptr;
};

// The gradient's widget, and the base of the other painted controls' own widget classes.
class PaintedWidget : public Painted<QWidget> {
public:
    using Painted<QWidget>::Painted;
};
