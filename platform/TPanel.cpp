/*
 * Setters and painting for the panel: look setters go through ChangeLook, which repaints only on a
 * real change, and Paint draws border, bevels, face and caption in turn.
 */
#include "platform/TPanel.h"

#include "platform/Bevels.h"
#include "platform/TCanvas.h"

void TPanel::SetCaption(const std::string& caption) {
    Change(caption_, caption, TChange::Caption);
}

void TPanel::SetBorderStyle(TBorderStyle style) {
    ChangeLook(borderStyle_, style);
}

void TPanel::SetBevelOuter(TBevelCut cut) {
    ChangeLook(bevelOuter_, cut);
}

void TPanel::SetBevelInner(TBevelCut cut) {
    ChangeLook(bevelInner_, cut);
}

void TPanel::SetBevelWidth(int width) {
    ChangeLook(bevelWidth_, width);
}

void TPanel::Paint(TCanvas& canvas) {
    // The whole control in client coordinates, starting at its own origin.
    TRect area{0, 0, Width(), Height()};
    if (borderStyle_ == bsSingle) {
        DrawEdge(canvas, area, SunkenEdge());
    }
    DrawPanelBevel(canvas, area, bevelOuter_, bevelWidth_);
    DrawPanelBevel(canvas, area, bevelInner_, bevelWidth_);
    canvas.FillRect(area, clBtnFace);
    canvas.TextRect(area, caption_, Font(), taCenter, true);
}
