#pragma once

#include "platform/TGraphic.h"

#include <cstdint>
#include <memory>

class QImage;
class TMemoryStream;

// A picture held as a Qt image. Assign shares the image (Qt's implicit sharing) instead of
// copying pixels. LoadFromStream reads a Windows BMP image with Qt's own BMP reader; an
// 8-bit BMP becomes an indexed image whose colour table is the BMP's.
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
    HPALETTE GetPalette() override;
    // Takes over Value: its entries become the colour table of an indexed image.
    void SetPalette(HPALETTE Value) override;

    // Reads one BMP image (its file header's size says how far) from the stream's position.
    // A sound image that does not fit in memory raises EOutOfMemory.
    void LoadFromStream(TStream& Stream) override;
    // Reads the BMP image that Stream holds from its start to its end, as LoadFromStream
    // does. A large 8-bit image takes over the stream's memory for its pixels instead of
    // copying them, and the stream is left empty; a small one is copied, as a block of its
    // own costs less than the stream's.
    void LoadFromMemoryStream(TMemoryStream& Stream);
    // Writes the image as a BMP image.
    void SaveToStream(TStream& Stream) override;
    // CF_BITMAP with a bitmap handle made by SaveToClipboardFormat; other formats raise
    // EInvalidGraphic. Palette, when not 0, replaces the colour table.
    void LoadFromClipboardFormat(TClipboardFormat Format, THandle Data, HPALETTE Palette) override;
    // Returns CF_BITMAP, a new bitmap handle and a new palette handle (0 without colour
    // table); the receiver deletes both with DeleteObject.
    void SaveToClipboardFormat(TClipboardFormat& Format, THandle& Data, HPALETTE& Palette) override;

    // Access without Qt types, for the tools and tests.
    int BitsPerPixel() const;
    // Bytes of one row, top row 0; for an 8-bit image, one palette index per pixel.
    const std::uint8_t* ScanLine(int Row) const;
    // Colour-table entry Index as 0xAARRGGBB; 0 beyond the table.
    std::uint32_t ColorTableEntry(int Index) const;
    int ColorTableSize() const;
    // Equal for two bitmaps that share one image.
    std::int64_t ImageKey() const;

    const QImage& Image() const;
    void SetImage(const QImage& Image);

private:
    void ReadBmp(TStream& Stream);
    void FreePalette();
    void Resize(int Width, int Height);

    std::unique_ptr<QImage> FImage;
    HPALETTE FPalette = 0;
    // The size asked for while the bitmap has no image (one side still 0).
    int FEmptyWidth = 0;
    int FEmptyHeight = 0;
};
