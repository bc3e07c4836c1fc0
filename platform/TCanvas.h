#pragma once

#include "platform/TRect.h"

class QPainter;
class TGraphic;

// Drawing surface over a QPainter that the caller owns and keeps alive meanwhile.
class TCanvas {
public:
    // How a picture's pixels combine with what is below; only plain copying is used here.
    enum TCopyMode { cmSrcCopy };

    explicit TCanvas(QPainter& Painter) : FPainter(Painter) {}

    // Draws Graphic scaled to Rect (through the graphic's own Draw).
    void StretchDraw(const TRect& Rect, TGraphic* Graphic);
    TCopyMode CopyMode() const { return FCopyMode; }

    QPainter& Painter() { return FPainter; }

private:
    QPainter& FPainter;
    TCopyMode FCopyMode = cmSrcCopy;
};
