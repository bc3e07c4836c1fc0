/*
 * Builds the line colours of a two-colour gradient. GradientColors interpolates 256 entries
 * channel by channel, and GradientLines lays those entries as overlapping bands over the extent,
 * reversed for gdUpLeft.
 */
#include "platform/GradientLines.h"

#include <algorithm>

namespace {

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
    // Reached only for a value outside the named colours, which falls back to lime.
    return 0x00FF00;
}

std::uint32_t EndRgb(TEndColor color) {
    return color == TEndColor::ecWhite ? 0xFFFFFF : 0x000000;
}

int Channel(std::uint32_t rgb, int shift) {
    return static_cast<int>((rgb >> shift) & 0xFF);
}

} // namespace

std::array<std::uint32_t, GradientColorCount> GradientColors(TStartColor start, TEndColor end) {
    const std::uint32_t from = StartRgb(start);
    const std::uint32_t to = EndRgb(end);
    constexpr int last = static_cast<int>(GradientColorCount) - 1;
    std::array<std::uint32_t, GradientColorCount> table{};
    for (int i = 0; i <= last; ++i) {
        std::uint32_t entry = 0;
        for (const int shift : {16, 8, 0}) {
            const int a = Channel(from, shift);
            const int b = Channel(to, shift);
            // Each channel steps in integers, truncating toward zero. From aqua to black, green at
            // i = 128 is 255 + (-255) * 128 / 255 = 127.
            entry |= static_cast<std::uint32_t>(a + (b - a) * i / last) << shift;
        }
        table[static_cast<std::size_t>(i)] = entry;
    }
    return table;
}

std::vector<std::uint32_t> GradientLines(int extent, TStartColor start, TEndColor end,
                                         TGradientDirection direction) {
    if (extent <= 0) {
        return {};
    }
    const auto colors = GradientColors(start, end);
    // The vector is prefilled with the end colour, so a line that no band reaches still has a
    // colour.
    std::vector<std::uint32_t> lines(static_cast<std::size_t>(extent), colors.back());
    // An extent of 510 gives a quotient of 2.0, so the bands are 3 lines thick and start every 2
    // lines; band 255 starts at 508 and is clipped to 510.
    const float quotient = static_cast<float>(extent) / 255.0f;
    const int thickness = static_cast<int>(quotient + 1.0f);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const int first = i == 0 ? 0 : static_cast<int>(static_cast<float>(i - 1) * quotient);
        // min keeps the last bands inside the vector.
        const int stop = first + std::min(thickness, extent - first);
        for (int at = first; at < stop; ++at) {
            lines[static_cast<std::size_t>(at)] = colors[i];
        }
    }
    if (direction == TGradientDirection::gdUpLeft) {
        std::reverse(lines.begin(), lines.end());
    }
    return lines;
}
