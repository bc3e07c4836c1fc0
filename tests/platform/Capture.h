#pragma once

// What a graphic draws through the backend's canvas, read back as plain colours, so that the
// picture tests see drawing the same way on every backend; and a reader's pixels as the same
// colours, to compare the two.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

class TGraphic;
class TPixels;

struct TCapture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Colours; // 0xRRGGBB per pixel, top row first

    std::uint32_t Pixel(int X, int Y) const {
        return Colours[static_cast<std::size_t>(Y) * static_cast<std::size_t>(Width) +
                       static_cast<std::size_t>(X)];
    }
    friend bool operator==(const TCapture&, const TCapture&) = default;
};

// The colour of red, green and blue, as a capture holds it.
constexpr std::uint32_t Rgb(int Red, int Green, int Blue) {
    return static_cast<std::uint32_t>(Red << 16 | Green << 8 | Blue);
}

// Width x Height pixels of the backend's own drawing surface (a QPainter's image, a GDI
// memory device context), filled with Background (0xRRGGBB), then Graphic drawn over all of
// them with TCanvas::StretchDraw.
TCapture DrawnOnCanvas(TGraphic& Graphic, int Width, int Height, std::uint32_t Background);

// The colours of Pixels: an 8-bit image's through its colour table (an index past the table
// is black), a 32-bit image's words without their alpha.
TCapture CaptureOf(const TPixels& Pixels);

// For GoogleTest's messages: the size, the first colours and a checksum of all of them.
void PrintTo(const TCapture& Capture, std::ostream* Out);
