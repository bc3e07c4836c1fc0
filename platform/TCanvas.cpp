#include "platform/TCanvas.h"

#include "platform/TGraphic.h"

void TCanvas::StretchDraw(const TRect& Rect, TGraphic* Graphic) {
    if (Graphic != nullptr)
        Graphic->Draw(*this, Rect);
}
