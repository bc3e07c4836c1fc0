#pragma once

// The Qt side of a canvas: a painter that the caller owns and keeps alive meanwhile.

#include "platform/TCanvas.h"

#include <QPainter>

#include <memory>

class TCanvasPeer {
public:
    explicit TCanvasPeer(QPainter& painter) : painter_(painter) {}
    QPainter& Painter() { return painter_; }

private:
    QPainter& painter_;
};

// A canvas that draws with painter.
inline TCanvas CanvasOn(QPainter& painter) {
    return TCanvas(std::make_unique<TCanvasPeer>(painter));
}

inline QPainter& Painter(TCanvas& canvas) {
    return canvas.Peer().Painter();
}
