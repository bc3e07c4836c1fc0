/*
 * Builds canvases over a backend peer; StretchDraw hands the drawing to the graphic's own Draw.
 */
#include "platform/TCanvas.h"

#include "platform/TGraphic.h"

#include <utility>

TCanvas::TCanvas(std::unique_ptr<TCanvasPeer> Peer) : FPeer(std::move(Peer)) {}

TCanvas::~TCanvas() = default;

TCanvas TCanvas::Measuring() {
    return TCanvas(NewMeasuringCanvasPeer());
}

void TCanvas::StretchDraw(const TRect& Rect, TGraphic* Graphic) {
    // A null graphic draws nothing.
    if (Graphic != nullptr)
        Graphic->Draw(*this, Rect);
}
