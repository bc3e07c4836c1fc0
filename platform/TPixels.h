#pragma once

#include "platform/TMemoryStream.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The pixels of a bitmap: Height rows of Stride bytes each (a multiple of 4), one after the
// other, the top row first or, in pixels made of an 8-bit BMP file (its rows copied or its
// memory taken over), in the file's order: mostly the bottom row first.
// An 8-bit image holds one colour-table index per pixel; a 32-bit image one 0xAARRGGBB word
// per pixel in the machine's byte order (blue, green, red, alpha in memory), alpha 0xFF for
// the opaque pictures read here. Once made and handed to a bitmap the pixels do not change,
// so that bitmaps share them; a change makes new pixels.
class TPixels {
public:
    using TColorTable = std::vector<std::uint32_t>;

    // Width x Height pixels of Bits (8 or 32) bits per pixel, all 0. Raises std::bad_alloc.
    TPixels(int Width, int Height, int Bits);
    // The same with the pixels left unset, for a reader that writes every row in full.
    struct TUnset {};
    TPixels(int Width, int Height, int Bits, TUnset);
    // Shared pixels as the constructor above makes them, bottom row first where BottomUp,
    // the rows in one allocation with the record and its count: a small picture's pixels
    // cost one allocation instead of two.
    static std::shared_ptr<TPixels> MakeShared(int Width, int Height, int Bits, TUnset,
                                               bool BottomUp = false);
    // 8-bit rows that lie in Block from RowsAt on (4-byte aligned), taken over as they are:
    // the bottom row first where BottomUp.
    TPixels(TMemoryStream::TBuffer Block, std::size_t RowsAt, int Width, int Height,
            std::size_t Stride, bool BottomUp);

private:
    struct TRowsAt {
        std::uint8_t* const* Rows;
        std::size_t Stride;
        bool BottomUp;
    };

public:
    // For MakeShared: rows of Stride bytes at *Rows.Rows, in memory the pixels do not own.
    TPixels(int Width, int Height, int Bits, TRowsAt Rows);
    TPixels(const TPixels&) = delete;
    TPixels& operator=(const TPixels&) = delete;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Bits() const { return FBits; }
    std::size_t Stride() const { return FStride; }
    std::uint8_t* Row(int Y) { return FTop + FStep * static_cast<std::ptrdiff_t>(Y); }
    const std::uint8_t* Row(int Y) const { return FTop + FStep * static_cast<std::ptrdiff_t>(Y); }
    // The row at the lowest address: all rows lie one after the other from here, the top
    // row first unless BottomUp().
    std::uint8_t* Bytes() { return FStep < 0 ? Row(FHeight - 1) : FTop; }
    const std::uint8_t* Bytes() const { return FStep < 0 ? Row(FHeight - 1) : FTop; }
    bool BottomUp() const { return FStep < 0; }

    // The colour table of an 8-bit image (up to 256 entries, 0xAARRGGBB); empty for 32 bits.
    const TColorTable& ColorTable() const { return *FColorTable; }
    // Tables are shared, as the frames of an animation mostly have one.
    const std::shared_ptr<const TColorTable>& SharedColorTable() const { return FColorTable; }
    void SetColorTable(std::shared_ptr<const TColorTable> Table);

    // Equal only for the same pixels: never reused while the program runs.
    std::int64_t Key() const { return FKey; }

    // A copy of the top-left Width x Height pixels (new ones 0), with the same table.
    std::unique_ptr<TPixels> Copy(int Width, int Height) const;
    // The pixels scaled to Width x Height (at least 1 x 1) as 32-bit pixels, the top row first:
    // each new pixel is the mean of the pixels it covers, each weighted by the area it covers,
    // rounded to the nearest. Alpha is averaged like the colours, so premultiplied pixels stay
    // premultiplied; 8-bit pixels are looked up in their colour table. Raises std::bad_alloc.
    std::unique_ptr<TPixels> AreaScaled(int Width, int Height) const;

private:
    // Stride of Width pixels of Bits bits and the bytes of Height such rows; raises
    // std::bad_alloc for a size that cannot be.
    static std::size_t RowBytes(int Width, int Height, int Bits, std::size_t& Stride);
    // Sets the rows from the one at the lowest address, Lowest, in either order.
    void PlaceRows(std::uint8_t* Lowest, bool BottomUp);

    TMemoryStream::TBuffer FBlock;
    std::uint8_t* FTop = nullptr;
    std::ptrdiff_t FStep = 0; // from a row to the one below it: Stride, or -Stride
    int FWidth = 0;
    int FHeight = 0;
    int FBits = 0;
    std::size_t FStride = 0;
    std::shared_ptr<const TColorTable> FColorTable;
    std::int64_t FKey = 0;
};
