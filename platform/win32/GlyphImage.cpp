/*
 * Turns a glyph's pixels into top-down 32-bit rows in which the transparent colour becomes the
 * face colour, and copies those rows to a device context. Update keeps the rows while the pixels'
 * key and the face colour stay the same, so Draw repeats them until either changes.
 */
#include "platform/win32/GlyphImage.h"

#include <cstring>

namespace {

// The pixel at x of a row as 0x00RRGGBB.
std::uint32_t PixelAt(const TPixels& pixels, const std::uint8_t* row, int x) {
    // An 8-bit pixel is an index into the colour table; an index past the table's end reads as
    // black.
    if (pixels.Bits() == 8) {
        const auto& table = pixels.ColorTable();
        const std::size_t index = row[x];
        return index < table.size() ? table[index] & 0xFFFFFF : 0;
    }
    std::uint32_t value;
    // memcpy reads the four bytes without needing the row to be aligned for uint32_t.
    std::memcpy(&value, row + static_cast<std::size_t>(x) * 4, sizeof(value));
    return value & 0xFFFFFF;
}

} // namespace

void GlyphImage::Update(const TPixels& pixels, COLORREF face) {
    // A key of 0 never counts as cached, so after Reset the next Update always builds the rows
    // again.
    if (key_ == pixels.Key() && face_ == face && key_ != 0) {
        return;
    }
    width_ = pixels.Width();
    height_ = pixels.Height();
    rows_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    key_ = pixels.Key();
    face_ = face;
    // With a zero width or height the rows are left empty, which Draw takes as nothing to draw.
    if (width_ <= 0 || height_ <= 0) {
        return;
    }
    const std::uint32_t faceRgb =
        (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
    // The first pixel of the last row gives the transparent colour.
    const std::uint32_t transparent = PixelAt(pixels, pixels.Row(height_ - 1), 0);
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* row = pixels.Row(y);
        std::uint32_t* out =
            rows_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t pixel = PixelAt(pixels, row, x);
            // For example, if that pixel is 0xFF00FF, every 0xFF00FF pixel becomes the face
            // colour.
            out[x] = pixel == transparent ? faceRgb : pixel;
        }
    }
}

void GlyphImage::Draw(HDC dc, int left, int top) const {
    if (rows_.empty()) {
        return;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width_;
    // A negative height makes the bitmap top-down, so rows_[0] lands at `top`, in the order Update
    // wrote the rows.
    info.bmiHeader.biHeight = -height_;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    ::SetDIBitsToDevice(dc, left, top, static_cast<DWORD>(width_), static_cast<DWORD>(height_), 0,
                        0, 0, static_cast<UINT>(height_), rows_.data(), &info, DIB_RGB_COLORS);
}
