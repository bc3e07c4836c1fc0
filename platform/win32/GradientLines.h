#pragma once

#include "platform/TSRGradient.h"

#include <cstdint>
#include <vector>

// The colour (0x00RRGGBB) of each line of a gradient `extent` lines long: rows for the
// vertical style, columns for the horizontal one.
//
// A table of 256 colours runs from the start colour to the end colour. 256 bands, each
// Trunc(extent / 255 + 1) lines thick, are laid in table order, each covering the start of
// the one before: band 0 starts at 0 and band i at Trunc((i - 1) * extent / 255), with the
// quotient held in single precision. So the bands overlap, band 0 is hidden under band 1 and
// the first entry never shows.
std::vector<std::uint32_t> GradientLines(int extent, TStartColor start, TEndColor end,
                                         TGradientDirection direction);
