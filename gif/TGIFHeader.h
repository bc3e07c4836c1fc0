#pragma once

// The GIF header and logical screen descriptor, read by the picture when it loads its data
// and by the decoder when it starts.
//
//   +0  6 bytes  Signature "GIF" and a version ("87a", "89a"; the version is not looked at)
//   +6  u16      ScreenWidth
//   +8  u16      ScreenHeight
//   +10 u8       Flags: bit 7 global colour table, bits 0-2 its size n (2^(n+1) entries)
//   +11 u8       BackgroundColorIndex (not used)
//   +12 u8       PixelAspectRatio (not used)

#include <array>
#include <cstdint>
#include <span>

struct TLogicalScreenDescriptor {
    std::uint16_t ScreenWidth = 0;
    std::uint16_t ScreenHeight = 0;
    std::uint8_t Flags = 0;
    std::uint8_t BackgroundColorIndex = 0;
    std::uint8_t PixelAspectRatio = 0;
};

inline constexpr std::size_t GIFHeaderSize = 13;

struct TGIFHeader {
    std::array<std::uint8_t, 6> Signature{};
    TLogicalScreenDescriptor ScreenDescriptor;
};

// Reads the header from the first bytes of the data. Raises "Not a GIF file" unless they
// begin with "GIF" (too short to hold "GIF" counts as not a GIF file); returns false when
// the data ends before the 13 bytes of header and screen descriptor, leaving the rest 0.
bool ReadGIFHeader(std::span<const std::uint8_t> Bytes, TGIFHeader& Header);
