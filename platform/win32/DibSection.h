#pragma once

#include "platform/win32/GdiHandle.h"

#include "platform/win32/WinApi.h"

#include <cstdint>
#include <span>
#include <vector>

// A device-independent bitmap whose pixels this program reads and writes directly: rows top
// first, each padded to four bytes as GDI wants. 32 bits per pixel hold 0x00RRGGBB; 8 bits
// per pixel hold an index into the colour table of up to 256 entries.
class DibSection {
public:
    DibSection() = default;
    // An empty section (no pixels) when either side is not positive or GDI refuses.
    DibSection(int width, int height, int bitsPerPixel, std::span<const RGBQUAD> colorTable = {});

    bool Empty() const { return !bitmap_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int BitsPerPixel() const { return bitsPerPixel_; }
    int Stride() const { return Stride(width_, bitsPerPixel_); }
    HBITMAP Handle() const { return bitmap_.Get(); }

    std::uint8_t* Row(int row) { return bits_ + static_cast<std::ptrdiff_t>(row) * Stride(); }
    const std::uint8_t* Row(int row) const {
        return bits_ + static_cast<std::ptrdiff_t>(row) * Stride();
    }
    std::span<const RGBQUAD> ColorTable() const { return colors_; }
    // Replaces the colour table of an 8-bit section.
    void SetColorTable(std::span<const RGBQUAD> colorTable);

    // Draws the whole section scaled to `target` on `dc`.
    void StretchTo(HDC dc, const RECT& target) const;

    static int Stride(int width, int bitsPerPixel) {
        return ((width * bitsPerPixel + 31) / 32) * 4;
    }

private:
    BitmapHandle bitmap_;
    // A copy of the section's colour table, for drawing without asking GDI for it.
    std::vector<RGBQUAD> colors_;
    std::uint8_t* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int bitsPerPixel_ = 0;
};
