#pragma once

// The Qt side of a canvas: a painter that the caller owns and keeps alive meanwhile. Used
// inside the Qt backend and by the tests and tools that paint with Qt.

#include "platform/TCanvas.h"

#include <QPainter>
#include <QPalette>
#include <QRect>

class QWidget;

class QtCanvasPeer : public TCanvasPeer {
public:
    // System colours come from palette; exposed is the part being painted. Without a
    // painter the canvas only measures text.
    QtCanvasPeer(QPainter* painter, const QPalette& palette, const QRect& exposed, qreal ratio);

    void FillRect(const TRect& rect, TColor color) override;
    void StretchPixels(const TRect& rect, const std::shared_ptr<const TPixels>& pixels) override;
    bool BlendPixels(const TRect& rect, const std::shared_ptr<const TPixels>& pixels) override;
    void TextRect(const TRect& rect, const std::string& text, const TFont& font,
                  TAlignment alignment, bool middle) override;
    TTextExtent TextExtent(const std::string& text, const TFont& font) override;
    void IntersectClipRect(const TRect& rect) override;
    TRect ClipBox() const override;
    double DevicePixelRatio() const override { return ratio_; }

    // The colour with system colours taken from the palette.
    QColor Resolve(TColor color) const;

private:
    QPainter* painter_;
    QPalette palette_;
    QRect exposed_;
    qreal ratio_;
};

// A canvas that draws with painter: system colours from the application's palette, the
// whole of the painter's device exposed.
TCanvas CanvasOn(QPainter& painter);
// A canvas for a paint of widget: its palette and device pixel ratio, exposed the part being
// painted.
TCanvas CanvasOn(QPainter& painter, const QWidget& widget, const QRect& exposed);
