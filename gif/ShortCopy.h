#pragma once

// Private to gif/: copies of a few bytes to a few hundred, in fixed-size pieces. For copies
// this short a call to memcpy costs more than the bytes, and one the compiler expands itself
// becomes a string instruction (rep movsq), slow to start.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The bytes of a short row (a narrow picture's) in one to four pieces that may overlap, and
// a longer one by memcpy.
inline void CopyShort(std::uint8_t* To, const std::uint8_t* From, std::size_t Bytes) {
    const auto Piece = [&](std::size_t At, auto Chunk) {
        std::memcpy(&Chunk, From + At, sizeof Chunk);
        std::memcpy(To + At, &Chunk, sizeof Chunk);
    };
    if (Bytes >= 64) {
        std::memcpy(To, From, Bytes);
    } else if (Bytes >= 16) {
        for (std::size_t At = 0; At + 16 < Bytes; At += 16)
            Piece(At, std::array<std::uint8_t, 16>{});
        Piece(Bytes - 16, std::array<std::uint8_t, 16>{});
    } else if (Bytes >= 8) {
        Piece(0, std::uint64_t{});
        Piece(Bytes - 8, std::uint64_t{});
    } else if (Bytes >= 4) {
        Piece(0, std::uint32_t{});
        Piece(Bytes - 4, std::uint32_t{});
    } else if (Bytes > 0) {
        To[0] = From[0];
        To[Bytes / 2] = From[Bytes / 2];
        To[Bytes - 1] = From[Bytes - 1];
    }
}

// Bytes rounded up to whole pieces of Size bytes, each through a local of that size, which
// the compiler moves with vector loads and stores. Both sides must have room for the
// rounded length.
template <std::size_t Size>
void CopyPieces(std::uint8_t* To, const std::uint8_t* From, std::size_t Bytes) {
    for (std::size_t At = 0; At < Bytes; At += Size) {
        std::array<std::uint8_t, Size> Piece;
        std::memcpy(Piece.data(), From + At, Size);
        std::memcpy(To + At, Piece.data(), Size);
    }
}
