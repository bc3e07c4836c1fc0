/*
 * Turns a TPixels image into a TCapture of 0xRRGGBB colours, top row first: 8-bit pixels go
 * through the image's colour table, and 32-bit pixel words are copied with their top byte masked
 * off. PrintTo sums a capture up for test failure messages.
 */
#include "Capture.h"

#include "platform/TPixels.h"

#include <cstdint>
#include <cstring>
#include <iomanip>

TCapture CaptureOf(const TPixels& Pixels) {
    TCapture Capture{Pixels.Width(), Pixels.Height(), {}};
    Capture.Colours.reserve(static_cast<std::size_t>(Pixels.Width()) *
                            static_cast<std::size_t>(Pixels.Height()));
    const auto& Table = Pixels.ColorTable();
    for (int Y = 0; Y < Pixels.Height(); ++Y) {
        const std::uint8_t* Row = Pixels.Row(Y);
        for (int X = 0; X < Pixels.Width(); ++X) {
            std::uint32_t Colour = 0;
            if (Pixels.Bits() == 8) {
                Colour = Row[X] < Table.size() ? Table[Row[X]] : 0;
            } else {
                std::memcpy(&Colour, Row + 4 * X, 4);
            }
            Capture.Colours.push_back(Colour & 0xFFFFFFu);
        }
    }
    return Capture;
}

void PrintTo(const TCapture& Capture, std::ostream* Out) {
    *Out << Capture.Width << " x " << Capture.Height << " pixels" << std::hex << std::setfill('0');
    for (std::size_t I = 0; I < Capture.Colours.size() && I < 8; ++I)
        *Out << ' ' << std::setw(6) << Capture.Colours[I];
    std::uint64_t Checksum = 0;
    for (const std::uint32_t Colour : Capture.Colours)
        Checksum = Checksum * 31 + Colour;
    *Out << (Capture.Colours.size() > 8 ? " ..." : "") << ", checksum " << Checksum << std::dec;
}
