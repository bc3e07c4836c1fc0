#pragma once
// The reference C decoder and encoder, used only to measure against and to make inputs.

#include <cstdint>
#include <span>
#include <vector>

namespace giflib {

// Decodes the whole file with DGifSlurp; returns the number of pixels decoded
// over all images, or -1 when giflib rejects the file.
long long SlurpPixels(std::span<const std::uint8_t> file);

// A width × height single-image GIF with a 256-colour global table whose pixels are
// a noisy pattern, so that the LZW stream has realistic code lengths.
std::vector<std::uint8_t> EncodeNoisyImage(int width, int height);

} // namespace giflib
