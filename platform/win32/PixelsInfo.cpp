#include "platform/win32/PixelsInfo.h"

#include <algorithm>
#include <cstring>

PixelsInfo::PixelsInfo(const TPixels& pixels) : Header{}, Colors{} {
    Header.biSize = sizeof(BITMAPINFOHEADER);
    Header.biWidth = pixels.Width();
    // Negative: the top row first; positive: the bottom row first, as a BMP file has them.
    Header.biHeight = pixels.BottomUp() ? pixels.Height() : -pixels.Height();
    Header.biPlanes = 1;
    Header.biBitCount = static_cast<WORD>(pixels.Bits());
    Header.biCompression = BI_RGB;
    if (pixels.Bits() == 8) {
        // 0xAARRGGBB in the machine's byte order is blue, green, red, alpha: an RGBQUAD.
        const auto& table = pixels.ColorTable();
        const std::size_t count = std::min(table.size(), Colors.size());
        std::memcpy(Colors.data(), table.data(), count * sizeof(RGBQUAD));
        Header.biClrUsed = static_cast<DWORD>(count);
    }
}
