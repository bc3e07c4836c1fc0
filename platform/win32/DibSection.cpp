/*
 * Creates a top-down device-independent bitmap through CreateDIBSection, keeps the pointer to its
 * pixels and a copy of its colour table, and draws it scaled with StretchDIBits. MakeInfo builds
 * the header for both the constructor and StretchTo, so the header StretchTo uses matches the one
 * the section was made with. SetColorTable updates both the copy and GDI's table.
 */
#include "platform/win32/DibSection.h"

#include <algorithm>
#include <array>

namespace {

// A BITMAPINFO with room for a full colour table.
struct DibInfo {
    BITMAPINFOHEADER Header;
    std::array<RGBQUAD, 256> Colors;
};

// Only sections of 8 bits or fewer get a colour table; it is cut to 256 entries, and biClrUsed is
// the number copied: 16 entries give biClrUsed 16.
DibInfo MakeInfo(int width, int height, int bitsPerPixel, std::span<const RGBQUAD> colorTable) {
    DibInfo info{};
    info.Header.biSize = sizeof(BITMAPINFOHEADER);
    info.Header.biWidth = width;
    info.Header.biHeight = -height; // negative: the top row comes first
    info.Header.biPlanes = 1;
    info.Header.biBitCount = static_cast<WORD>(bitsPerPixel);
    info.Header.biCompression = BI_RGB;
    if (bitsPerPixel <= 8) {
        const std::size_t count = std::min(colorTable.size(), info.Colors.size());
        std::copy_n(colorTable.begin(), count, info.Colors.begin());
        info.Header.biClrUsed = static_cast<DWORD>(count);
    }
    return info;
}

} // namespace

DibSection::DibSection(int width, int height, int bitsPerPixel,
                       std::span<const RGBQUAD> colorTable) {
    // Only 8 and 32 bits per pixel are accepted; any other depth, like a side of zero or less,
    // leaves the section empty.
    if (width <= 0 || height <= 0 || (bitsPerPixel != 8 && bitsPerPixel != 32)) {
        return;
    }
    const DibInfo info = MakeInfo(width, height, bitsPerPixel, colorTable);
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info),
                                        DIB_RGB_COLORS, &bits, nullptr, 0);
    // On failure no member is set, so Empty() stays true and the other methods return at once.
    if (bitmap == nullptr || bits == nullptr) {
        return;
    }
    bitmap_.Reset(bitmap);
    bits_ = static_cast<std::uint8_t*>(bits);
    width_ = width;
    height_ = height;
    bitsPerPixel_ = bitsPerPixel;
    if (bitsPerPixel == 8) {
        // colors_ holds exactly biClrUsed entries, so StretchTo's rebuilt header describes the
        // same table.
        colors_.assign(info.Colors.begin(), info.Colors.begin() + info.Header.biClrUsed);
    }
}

void DibSection::SetColorTable(std::span<const RGBQUAD> colorTable) {
    if (Empty() || bitsPerPixel_ != 8 || colorTable.empty()) {
        return;
    }
    colors_.assign(colorTable.begin(),
                   colorTable.begin() + std::min<std::size_t>(colorTable.size(), 256));
    // SetDIBColorTable works on the bitmap selected into a DC, so a memory DC is made just for
    // this call.
    HDC dc = ::CreateCompatibleDC(nullptr);
    if (dc == nullptr) {
        return;
    }
    {
        SelectedObject selected(dc, bitmap_.Get());
        ::SetDIBColorTable(dc, 0, static_cast<UINT>(colors_.size()), colors_.data());
    }
    ::DeleteDC(dc);
}

void DibSection::StretchTo(HDC dc, const RECT& target) const {
    if (Empty()) {
        return;
    }
    // COLORONCOLOR drops rows and columns when shrinking instead of blending them, which keeps
    // palette indices and 0x00RRGGBB values exact.
    const DibInfo info = MakeInfo(width_, height_, bitsPerPixel_, colors_);
    ::SetStretchBltMode(dc, COLORONCOLOR);
    ::StretchDIBits(dc, target.left, target.top, target.right - target.left,
                    target.bottom - target.top, 0, 0, width_, height_, bits_,
                    reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, SRCCOPY);
}
