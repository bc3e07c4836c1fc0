/*
 * Works out one colour per gradient line by blending the start and end colours into a 256-entry
 * table and laying that table down as overlapping bands. For the up/left direction the finished
 * lines are reversed.
 */
#include "platform/win32/GradientLines.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr int ColorCount = 256;

std::uint32_t StartRgb(TStartColor color) {
    switch (color) {
    case TStartColor::scAqua:
        return 0x00FFFF;
    case TStartColor::scBlue:
        return 0x0000FF;
    case TStartColor::scFuchsia:
        return 0xFF00FF;
    case TStartColor::scLime:
        return 0x00FF00;
    case TStartColor::scRed:
        return 0xFF0000;
    case TStartColor::scWhite:
        return 0xFFFFFF;
    case TStartColor::scYellow:
        return 0xFFFF00;
    }
    // Any value outside the listed ones falls back to lime.
    return 0x00FF00;
}

std::uint32_t EndRgb(TEndColor color) {
    return color == TEndColor::ecWhite ? 0xFFFFFF : 0x000000;
}

int Channel(std::uint32_t rgb, int shift) {
    return static_cast<int>((rgb >> shift) & 0xFF);
}

std::uint32_t TableEntry(std::uint32_t from, std::uint32_t to, int i) {
    std::uint32_t entry = 0;
    for (const int shift : {16, 8, 0}) {
        const int a = Channel(from, shift);
        const int b = Channel(to, shift);
        // Integer division truncates each channel: from 0xFF to 0x00 at i = 128 gives 255 + (-255
        // * 128) / 255 = 127.
        entry |= static_cast<std::uint32_t>(a + (b - a) * i / (ColorCount - 1)) << shift;
    }
    return entry;
}

} // namespace

std::vector<std::uint32_t> GradientLines(int extent, TStartColor start, TEndColor end,
                                         TGradientDirection direction) {
    if (extent <= 0) {
        return {};
    }
    const std::uint32_t from = StartRgb(start);
    const std::uint32_t to = EndRgb(end);
    // Lines start at the end colour, so any line that no band reaches keeps it.
    std::vector<std::uint32_t> lines(static_cast<std::size_t>(extent), to);
    const float quotient = static_cast<float>(extent) / 255.0f;
    // For example, extent 510 gives quotient 2.0 and thickness 3, and band 255 starts at 254 * 2 =
    // 508.
    const int thickness = static_cast<int>(quotient + 1.0f);
    for (int i = 0; i < ColorCount; ++i) {
        const int first = i == 0 ? 0 : static_cast<int>(static_cast<float>(i - 1) * quotient);
        const std::uint32_t color = TableEntry(from, to, i);
        // The bound stops the last bands at the end of `lines`; in the example above, band 255
        // covers only 508 and 509.
        for (int at = first; at < std::min(first + thickness, extent); ++at) {
            lines[static_cast<std::size_t>(at)] = color;
        }
    }
    // Reversing puts the start colour at the far end.
    if (direction == TGradientDirection::gdUpLeft) {
        std::reverse(lines.begin(), lines.end());
    }
    return lines;
}
