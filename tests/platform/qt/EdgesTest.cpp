// The classic 3D edges, drawn as solid fills by the shared code on a Qt canvas, give the same
// pixels as Qt's own drawing of Windows edges (qdrawutil), at every size down to the smallest
// that holds both rings.
#include "platform/Bevels.h"
#include "platform/qt/CanvasPeer.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Paints with draw on a fresh RGB32 image of the given size, handing it the whole image rectangle.
// The magenta fill keeps any pixel left undrawn visible.
QImage Drawn(QSize size, const std::function<void(QPainter&, QRect)>& draw) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    draw(painter, image.rect());
    return image;
}

// The shared drawing on a canvas over painter, whose system colours are the application's.
QImage DrawnOnCanvas(QSize size, const std::function<void(TCanvas&, TRect&)>& draw) {
    // The painter's rectangle is ignored. The shared code gets a TRect of the same size, which it
    // may shrink in place.
    return Drawn(size, [&](QPainter& painter, QRect) {
        TCanvas canvas = CanvasOn(painter);
        TRect rect{0, 0, size.width(), size.height()};
        draw(canvas, rect);
    });
}

// Describes one edge kind: a name for the trace, the shared code's colours, and the qdrawutil call
// that must give the same pixels.
struct EdgeCase {
    const char* Name;
    TEdgeColors Ours;
    std::function<void(QPainter&, const QRect&, const QPalette&)> Qt;
};

TEST(EdgesTest, EdgesMatchQtsWindowsEdges) {
    const QPalette palette = QApplication::palette();
    const EdgeCase cases[] = {
        {"sunken edge", SunkenEdge(),
         [](QPainter& p, const QRect& r, const QPalette& pal) { qDrawWinPanel(&p, r, pal, true); }},
        {"raised button", ButtonEdge(false),
         [](QPainter& p, const QRect& r, const QPalette& pal) {
             qDrawWinButton(&p, r, pal, false);
         }},
        {"pressed button", ButtonEdge(true),
         [](QPainter& p, const QRect& r, const QPalette& pal) {
             qDrawWinButton(&p, r, pal, true);
         }},
    };
    for (const EdgeCase& edge : cases) {
        for (const QSize size : {QSize(5, 5), QSize(40, 30), QSize(152, 117)}) {
            SCOPED_TRACE(std::string(edge.Name) + " " + std::to_string(size.width()) + "x" +
                         std::to_string(size.height()));
            const QImage ours = DrawnOnCanvas(size, [&](TCanvas& canvas, TRect& r) {
                DrawEdge(canvas, r, edge.Ours);
                // DrawEdge shrinks r by the two rings on every side. For example, 40 x 30 leaves
                // Rect(2, 2, 38, 28).
                EXPECT_EQ(r, Rect(2, 2, size.width() - 2, size.height() - 2));
            });
            const QImage qt = Drawn(size, [&](QPainter& p, QRect r) { edge.Qt(p, r, palette); });
            // The images compare pixel for pixel, magenta included. So every pixel one side leaves
            // untouched must be untouched by the other too.
            EXPECT_EQ(ours, qt);
        }
    }
}

TEST(EdgesTest, ABevelIsOneRingPerPixelOfWidth) {
    const QImage image = DrawnOnCanvas(QSize(10, 8), [](TCanvas& canvas, TRect& r) {
        // A width of 2 draws two rings and shrinks r by 2 on every side, so 10 x 8 becomes Rect(2,
        // 2, 8, 6).
        DrawBevel(canvas, r, clWhite, clBlack, 2);
        EXPECT_EQ(r, Rect(2, 2, 8, 6));
    });
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);
    EXPECT_EQ(image.pixel(0, 0), white);
    EXPECT_EQ(image.pixel(1, 1), white);
    // (9, 0) lies on the outer ring, at the top-right corner of the 10 x 8 image.
    EXPECT_EQ(image.pixel(9, 0), black) << "the top-right corner is the lower colour's";
    EXPECT_EQ(image.pixel(0, 7), black) << "and so is the bottom-left one";
    EXPECT_EQ(image.pixel(8, 6), black);
    // qRgb(255, 0, 255) is the magenta that Drawn fills in before painting.
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 0, 255)) << "the inside is left alone";
}

} // namespace
