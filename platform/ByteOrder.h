#pragma once

// Fixed-width fields of file headers, read from and written to bytes whatever the host's own
// byte order: little-endian as in GIF and BMP headers and stored picture lengths, big-endian as in
// JPEG marker segments. The caller has checked that the bytes are there.

#include <cstdint>

inline std::uint16_t ReadLE16(const std::uint8_t* At) {
    return static_cast<std::uint16_t>(At[0] | At[1] << 8);
}

inline std::uint32_t ReadLE32(const std::uint8_t* At) {
    return std::uint32_t{At[0]} | std::uint32_t{At[1]} << 8 | std::uint32_t{At[2]} << 16 |
           std::uint32_t{At[3]} << 24;
}

inline std::uint16_t ReadBE16(const std::uint8_t* At) {
    return static_cast<std::uint16_t>(At[0] << 8 | At[1]);
}

inline void WriteLE16(std::uint8_t* At, std::uint16_t Value) {
    At[0] = static_cast<std::uint8_t>(Value);
    At[1] = static_cast<std::uint8_t>(Value >> 8);
}

inline void WriteLE32(std::uint8_t* At, std::uint32_t Value) {
    At[0] = static_cast<std::uint8_t>(Value);
    At[1] = static_cast<std::uint8_t>(Value >> 8);
    At[2] = static_cast<std::uint8_t>(Value >> 16);
    At[3] = static_cast<std::uint8_t>(Value >> 24);
}
