#pragma once

// The decoder's working state outside the LZW data (private to gif/). The field names are
// those of the GIF89a standard's blocks.

#include "gif/TGIFHeader.h"
#include "platform/TMemoryStream.h"

#include <array>
#include <cstdint>

// A colour table store, kept as the BMP image's colour entries (blue, green, red, 0), so
// that a frame's palette is one copy. Entries beyond the size of the table last read into it
// keep what they held, and all 256 go into every frame's palette.
using TColorTable = std::array<std::uint8_t, 256 * 4>;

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
    // How many rows of the image being decoded are complete. The rows come in a fixed
    // order (top to bottom, or the four interlace passes), so the count says which. A large
    // image's rows are decoded straight into their places among the BMP pixel rows in
    // BitmapStream; a small one's into a run after those rows, then copied into place.
    std::int32_t RowsDone = 0;
    TBitmapInfoHeader BitmapHeader;
    // The frame's BMP image, sized in full before the image data is decoded; the frame's
    // bitmap takes it over (or copies it, when small).
    TMemoryStream BitmapStream;
    // Number (0 = top row) of the row being filled; never beyond ImageHeight + 7, as
    // nothing is decoded once the image is full.
    std::int32_t CurrentRow = 0;
    // The row being filled: its place in BitmapStream.
    std::uint8_t* RowBuffer = nullptr;
};
