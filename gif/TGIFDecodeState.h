#pragma once

// The decoder's working state, one per picture object (private to gif/). The field names
// are those of the GIF89a standard's blocks.

#include "platform/TMemoryStream.h"

#include <array>
#include <cstdint>
#include <vector>

struct TRGBTriple {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
};

// A colour table store. Entries beyond the size of the table last read into it keep what
// they held, and all 256 go into every frame's palette.
using TColorTable = std::array<TRGBTriple, 256>;

struct TLogicalScreenDescriptor {
    std::uint16_t ScreenWidth = 0;
    std::uint16_t ScreenHeight = 0;
    std::uint8_t Flags = 0;
    std::uint8_t BackgroundColorIndex = 0;
    std::uint8_t PixelAspectRatio = 0;
};

struct TImageDescriptor {
    std::uint16_t Left = 0;
    std::uint16_t Top = 0;
    std::uint16_t ImageWidth = 0;
    std::uint16_t ImageHeight = 0;
    std::uint8_t ImageFlags = 0;
};

// BITMAPINFOHEADER of the Windows bitmap format, 40 bytes when written.
struct TBitmapInfoHeader {
    std::uint32_t Size = 40;
    std::int32_t Width = 0;
    std::int32_t Height = 0; // positive: bottom row first
    std::uint16_t Planes = 1;
    std::uint16_t BitCount = 8;
    std::uint32_t Compression = 0;
    std::uint32_t SizeImage = 0;
    std::int32_t XPelsPerMeter = 143;
    std::int32_t YPelsPerMeter = 143;
    std::uint32_t ClrUsed = 0;
    std::uint32_t ClrImportant = 0;
};

inline constexpr int MaxCodes = 4096; // 12-bit codes

// DecodeImageData's working copy of the bit reader's fields, held in registers while the
// codes of one image are read (see there).
struct TCodeReader {
    std::uint32_t CurrentBits = 0;
    std::int32_t BitsLeft = 0;
    std::int32_t CodeSize = 0;
    // The next byte of SubBlock.
    const std::uint8_t* Next = nullptr;
    std::int32_t BlockBytesLeft = 0;
};

struct TGIFDecodeState {
    std::array<std::uint8_t, 6> Signature{};
    TLogicalScreenDescriptor ScreenDescriptor;
    TColorTable GlobalColorTable{};
    TColorTable LocalColorTable{};
    std::uint8_t BlockIntroducer = 0;
    TImageDescriptor ImageDescriptor;
    bool UseLocalTable = false;
    bool Interlaced = false;
    std::uint8_t InterlacePass = 0;
    // Numbers of the completed rows of the image being decoded. A row's pixels are not
    // copied anywhere: each row is decoded straight into its place among the BMP pixel rows
    // in BitmapStream, a slice of one buffer allocated once per image.
    std::vector<std::int32_t> Rows;
    TBitmapInfoHeader BitmapHeader;
    // The frame's BMP image, sized in full before the image data is decoded.
    TMemoryStream BitmapStream;
    std::uint16_t MaxRootCode = 0;
    // Holds a code's pixels when they run past the end of the row being filled.
    std::array<std::uint8_t, MaxCodes> PixelStack{};
    // The code table. Narrower than 32 bits so that it stays in the first-level cache;
    // Length (pixels of each entry's string) lets a string be written front to back in place.
    std::array<std::uint16_t, MaxCodes> Prefix{};
    std::array<std::uint8_t, MaxCodes> Suffix{};
    std::array<std::uint16_t, MaxCodes> Length{};
    std::uint8_t MinCodeSize = 0;
    std::int32_t CodeSize = 0;
    std::int32_t ClearCode = 0;
    std::int32_t EndCode = 0;
    std::int32_t BitsLeft = 0;
    std::int32_t BlockBytesLeft = 0;
    std::int32_t CurrentRow = 0;
    std::uint16_t NextCode = 0;
    std::uint16_t CodeLimit = 0;
    // The row being filled: its place in BitmapStream, or ScratchRow for rows that lie
    // outside the image (data that brings more rows than the image has).
    std::uint8_t* RowBuffer = nullptr;
    std::vector<std::uint8_t> ScratchRow;
    // The unused bits of the data bytes read so far (BitsLeft of them), lowest first.
    std::uint32_t CurrentBits = 0;
    std::int32_t BlockPos = 0;
    // The zero length byte that ends the image data has been read (an image without end code).
    bool DataEnded = false;
    std::array<std::uint8_t, 256> SubBlock{};
};
