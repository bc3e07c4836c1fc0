#pragma once

// The LZW code reader and code table of GIF image data, beside the decoder that reads the
// blocks around it (TGIFDecoder). Private to gif/.

#include <array>
#include <cstdint>
#include <limits>
#include <span>

// Takes the rows as the LZW decoder fills them.
class TGIFRowStore {
public:
    // The row given last is full. Returns where the next row goes, or nullptr once the image
    // has all its rows: decoding then stops.
    virtual std::uint8_t* StoreRow() = 0;

protected:
    ~TGIFRowStore() = default;
};

class TLZWDecoder {
public:
    static constexpr int MaxCodes = 4096; // 12-bit codes

    // Decodes the image data that begins at Data[Pos] (the minimum code size byte) into
    // Height rows of Width pixels, the first at FirstRow, the others where Rows says. Stops at the
    // end code or once Rows has every row of the image; the data sub-blocks after that point are
    // skipped by their length bytes without being decoded. Returns the position after the
    // zero length byte that ends the image data, or the end of Data when it is missing.
    // Every row lies within 2 GiB of FirstRow.
    std::size_t Decode(std::span<const std::uint8_t> Data, std::size_t Pos, int Width, int Height,
                       std::uint8_t* FirstRow, TGIFRowStore& Rows);
    // How many pixels of the last row given (FirstRow, or the last one Rows gave) the last
    // Decode wrote before it stopped; Width when the row was full.
    int PixelsInLastRow() const { return LastRowPixels; }

private:
    void StartCodeStream(std::span<const std::uint8_t> Data, std::size_t& Pos);
    void ReadDataSubBlocks();
    void Refill();
    std::size_t SkipSubBlocks();

    // None of the tables below is cleared: decoding writes every entry before it reads it
    // (StartCodeStream the single-pixel entries, the loop each entry it makes).
    //
    // Holds a code's string when it runs past the end of the row being filled.
    std::array<std::uint8_t, MaxCodes + 8> PixelStack;
    // The code table. An entry's string is the string of its Prefix entry followed by the
    // 1 to 8 bytes of its Suffix, so a string of n pixels is written in n / 8 + 1 steps of 8
    // bytes; Length is the number of pixels of each entry's string, 0 for the clear and the
    // end code, and for every code while the table is full.
    std::array<std::uint16_t, MaxCodes> Prefix;
    std::array<std::array<std::uint8_t, 8>, MaxCodes> Suffix;
    std::array<std::uint16_t, MaxCodes> Length;
    // Where an entry's string already stands in the rows decoded so far, as an offset from
    // the first row (all rows lie within 16 MiB of it), or NoPlace when it runs across a
    // row's end there. A long string is copied from there, 8 bytes at a time, instead of
    // walking its prefixes. Offsets instead of pointers halve the table: the decoder's state
    // is made for every picture decoded.
    static constexpr std::int32_t NoPlace = std::numeric_limits<std::int32_t>::min();
    std::array<std::int32_t, MaxCodes> Where;
    // Entries 0 to SinglePixelEntries - 1 hold their single pixel.
    std::int32_t SinglePixelEntries = 0;
    std::uint8_t MinCodeSize = 0;
    std::int32_t CodeSize = 0;
    std::int32_t ClearCode = 0;
    std::int32_t EndCode = 0;
    // Bits of CurrentBits not yet used, lowest first.
    std::int32_t BitsLeft = 0;
    std::uint64_t CurrentBits = 0;
    std::uint16_t NextCode = 0;
    int LastRowPixels = 0;

    // The data bytes of the sub-blocks read so far and not yet taken into CurrentBits:
    // SubBlock[BlockPos] up to SubBlock[BlockEnd], followed by 8 zero bytes so that the bits
    // are taken 8 bytes at a time.
    static constexpr std::size_t FillTarget = 4096;
    std::array<std::uint8_t, 8 + FillTarget + 255 + 8> SubBlock;
    std::size_t BlockPos = 0;
    std::size_t BlockEnd = 0;
    // The GIF data and the position of the next length byte in it.
    std::span<const std::uint8_t> In;
    std::size_t InPos = 0;
    // Why no more sub-blocks follow: the zero length byte was read, or the data ends
    // before a whole sub-block.
    bool DataEnded = false;
    bool DataCut = false;
};
