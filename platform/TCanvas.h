#pragma once

#include "platform/TRect.h"

#include <memory>

// The backend's side of a canvas: the surface it draws on.
class TCanvasPeer;
class TGraphic;

// A drawing surface that the backend makes over one of its own (a painter, a device
// context) for as long as a paint lasts.
class TCanvas {
public:
    // How a picture's pixels combine with what is below; only plain copying is used here.
    enum TCopyMode { cmSrcCopy };

    explicit TCanvas(std::unique_ptr<TCanvasPeer> Peer);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // Draws Graphic scaled to Rect (through the graphic's own Draw).
    void StretchDraw(const TRect& Rect, TGraphic* Graphic);
    TCopyMode CopyMode() const { return FCopyMode; }

    // For the backend: the surface behind the canvas.
    TCanvasPeer& Peer() { return *FPeer; }

private:
    std::unique_ptr<TCanvasPeer> FPeer;
    TCopyMode FCopyMode = cmSrcCopy;
};
