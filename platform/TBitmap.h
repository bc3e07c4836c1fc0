#pragma once

#include "platform/TGraphic.h"
#include "platform/TPixels.h"

#include <cstdint>
#include <memory>

class TMemoryStream;

// A picture held as rows of pixels (see TPixels): 8 bits with a colour table, or 32 bits.
// Assign shares the pixels instead of copying them. LoadFromStream reads a Windows BMP image;
// an 8-bit BMP becomes an 8-bit image whose colour table is the BMP's, every other kind a
// 32-bit image. Draw copies the pixels to the canvas, scaled (TCanvas::StretchPixels).
class TBitmap : public TGraphic {
public:
    static constexpr const char* StaticClassName = "TBitmap";

    TBitmap();
    ~TBitmap() override;
    const char* ClassName() const override { return StaticClassName; }

    void Assign(TGraphic* Source) override;
    void Draw(TCanvas& Canvas, const TRect& Rect) override;
    bool GetEmpty() override;
    int GetHeight() override;
    int GetWidth() override;
    void SetHeight(int Value) override;
    void SetWidth(int Value) override;
    // The bitmap's own palette handle, made from its colour table on first request and
    // deleted with the bitmap or when the image changes; 0 for an image without table.
    TPaletteHandle GetPalette() override;
    // Takes over Value: its entries become the colour table of an indexed image.
    void SetPalette(TPaletteHandle Value) override;

    // Reads one BMP image (its file header's size says how far) from the stream's position.
    // A sound image that does not fit in memory raises EOutOfMemory.
    void LoadFromStream(TStream& Stream) override;
    // Reads the BMP image that Stream holds from its position to its end, as LoadFromStream
    // does. A large 8-bit image whose rows start on a 4-byte boundary takes over the
    // stream's memory for its pixels instead of copying them, and the stream is left empty;
    // a small one is copied, as a block of its own costs less than the stream's.
    void LoadFromMemoryStream(TMemoryStream& Stream);
    // Writes the image as a BMP image.
    void SaveToStream(TStream& Stream) override;
    // BitmapClipboardFormat with a bitmap handle made by SaveToClipboardFormat; other formats
    // raise EInvalidGraphic. Palette, when not 0, replaces the colour table.
    void LoadFromClipboardFormat(TClipboardFormat Format, THandle Data,
                                 TPaletteHandle Palette) override;
    // Returns BitmapClipboardFormat, a new bitmap handle and a new palette handle (0 without
    // colour table); the receiver deletes both with DeleteObject.
    void SaveToClipboardFormat(TClipboardFormat& Format, THandle& Data,
                               TPaletteHandle& Palette) override;

    // The pixels, for the tools, tests and backends: 8 or 32 bits per pixel, 0 when empty.
    int BitsPerPixel() const;
    // Bytes of one row, top row 0; for an 8-bit image, one palette index per pixel.
    const std::uint8_t* ScanLine(int Row) const;
    // Colour-table entry Index as 0xAARRGGBB; 0 beyond the table.
    std::uint32_t ColorTableEntry(int Index) const;
    int ColorTableSize() const;
    // Equal for two bitmaps that share one image.
    std::int64_t ImageKey() const;

    // None while the bitmap is empty.
    const std::shared_ptr<const TPixels>& Pixels() const { return FPixels; }
    // Replaces the image (none empties the bitmap) and signals a change. An 8-bit image whose
    // pixels name entries past its colour table gets black entries up to the highest one.
    void SetPixels(std::shared_ptr<const TPixels> Pixels);

private:
    void ReadBmp(TStream& Stream);
    void FreePalette();
    void Resize(int Width, int Height);

    std::shared_ptr<const TPixels> FPixels;
    TPaletteHandle FPalette = 0;
    // The size asked for while the bitmap has no image (one side still 0).
    int FEmptyWidth = 0;
    int FEmptyHeight = 0;
};
