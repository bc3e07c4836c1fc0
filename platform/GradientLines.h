#pragma once

#include "platform/TSRGradient.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr std::size_t GradientColorCount = 256;

// Colours as 0x00RRGGBB; entry i runs linearly from the start colour (0) to the end colour
// (255).
std::array<std::uint32_t, GradientColorCount> GradientColors(TStartColor start, TEndColor end);

// The colour (0x00RRGGBB) of each line of a gradient `extent` lines long: rows for the
// vertical style, columns for the horizontal one.
//
// 256 bands of the colour table's entries, each Trunc(extent / 255 + 1) lines thick, are laid
// in table order, each covering the start of the one before: band 0 starts at 0 and band i at
// Trunc((i - 1) * extent / 255), with the quotient held in single precision. So the bands
// overlap, band 0 is hidden under band 1 and the first entry never shows.
std::vector<std::uint32_t> GradientLines(int extent, TStartColor start, TEndColor end,
                                         TGradientDirection direction);
