#pragma once

// BMP files made for the reader's tests: a pattern that differs in every row and column.

#include <cstdint>
#include <cstring>
#include <vector>

namespace BmpFiles {

using Bytes = std::vector<std::uint8_t>;

struct BmpShape {
    int Width;
    int Height; // negative: rows stored top down
    int Bits;
    std::uint32_t ColoursUsed = 0;
    std::uint32_t Compression = 0;
};

// The shapes of the plain kinds the shared reader reads itself.
inline constexpr BmpShape PlainBmpShapes[] = {
    {1, 1, 24},
    {2, 3, 24},
    {3, 2, 24},
    {5, -3, 24},
    {1, 1, 8},
    {3, 2, 8},
    {6, -2, 8},
    {4, 3, 8, 2},
    {7, 2, 8, 256},
    // 8-bit rows of 12 to 68 bytes, with 0 to 3 bytes of padding, bottom row first and
    // top row first.
    {12, 3, 8},
    {13, 3, 8},
    {21, -2, 8},
    {29, 2, 8},
    {33, 2, 8},
    {65, 2, 8},
};

// A BMP file of the given shape, its pixels a pattern that differs in every row and column.
inline Bytes MakeBmp(const BmpShape& shape) {
    const int rows = shape.Height < 0 ? -shape.Height : shape.Height;
    const int stride = (shape.Width * shape.Bits + 31) / 32 * 4;
    const int colours = shape.Bits == 8 ? (shape.ColoursUsed ? int(shape.ColoursUsed) : 256) : 0;
    const int pixelsAt = 14 + 40 + 4 * colours;
    Bytes bmp(static_cast<std::size_t>(pixelsAt + stride * rows), 0);
    const auto put32 = [&](int at, std::uint32_t value) { std::memcpy(&bmp[at], &value, 4); };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, static_cast<std::uint32_t>(bmp.size()));
    put32(10, static_cast<std::uint32_t>(pixelsAt));
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(shape.Width));
    put32(22, static_cast<std::uint32_t>(shape.Height));
    bmp[26] = 1;
    bmp[28] = static_cast<std::uint8_t>(shape.Bits);
    put32(30, shape.Compression);
    put32(46, shape.ColoursUsed);
    for (int i = 0; i < colours; ++i) {
        bmp[static_cast<std::size_t>(54 + 4 * i)] = static_cast<std::uint8_t>(i);
        bmp[static_cast<std::size_t>(55 + 4 * i)] = static_cast<std::uint8_t>(255 - i);
        bmp[static_cast<std::size_t>(56 + 4 * i)] = static_cast<std::uint8_t>(i * 7);
    }
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < stride; ++x) {
            const int value = 31 * y + 17 * x + 5;
            bmp[static_cast<std::size_t>(pixelsAt + y * stride + x)] =
                static_cast<std::uint8_t>(colours ? value % colours : value);
        }
    }
    return bmp;
}

// A copy of a file with a 32-bit field (or, for width 1, a byte) set to another value.
inline Bytes Patched(Bytes file, int at, std::uint32_t value, int width = 4) {
    std::memcpy(&file[static_cast<std::size_t>(at)], &value, static_cast<std::size_t>(width));
    return file;
}

} // namespace BmpFiles
