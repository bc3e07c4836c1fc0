#pragma once
// The reference C decoder and encoder, used only to measure against and to make inputs.

#include <cstdint>
#include <span>
#include <vector>

namespace giflib {

struct SlurpResult {
    long long pixels = -1; // over all images; -1 when giflib rejects the file
    int images = 0;
};

// Decodes the whole file with DGifSlurp.
SlurpResult Slurp(std::span<const std::uint8_t> file);

// A width × height single-image GIF with a 256-colour global table whose pixels are
// a noisy pattern, so that the LZW stream has realistic code lengths.
std::vector<std::uint8_t> EncodeNoisyImage(int width, int height);

} // namespace giflib
