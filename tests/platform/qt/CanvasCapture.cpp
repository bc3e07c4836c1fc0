// The Qt backend's canvas for the picture tests: a painter on an RGB32 image.

#include "Capture.h"

#include "platform/TCanvas.h"
#include "platform/TGraphic.h"
#include "platform/qt/CanvasPeer.h"

#include <QImage>
#include <QPainter>

// Paints Graphic stretched over a Width x Height RGB32 image filled with Background. It returns
// the pixels row by row, top to bottom and left to right, as 0xRRGGBB values.
TCapture DrawnOnCanvas(TGraphic& Graphic, int Width, int Height, std::uint32_t Background) {
    QImage Target(Width, Height, QImage::Format_RGB32);
    Target.fill(QColor::fromRgb(0xFF000000u | Background));
    {
        // The painter lives in its own block, so it ends and its drawing on Target is finished
        // before the pixels are read below.
        QPainter Painter(&Target);
        TCanvas Canvas = CanvasOn(Painter);
        Canvas.StretchDraw(TRect{0, 0, Width, Height}, &Graphic);
    }
    TCapture Capture{Width, Height, {}};
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            Capture.Colours.push_back(Target.pixel(X, Y) & 0xFFFFFFu);
    return Capture;
}
