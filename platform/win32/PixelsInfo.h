#pragma once

#include "platform/TPixels.h"
#include "platform/win32/WinApi.h"

#include <array>

// The BITMAPINFO that describes a bitmap's pixels to GDI as a DIB of their row order: the
// rows and the colour table of TPixels are laid out as GDI has them, so the pixels are drawn
// in place.
struct PixelsInfo {
    BITMAPINFOHEADER Header;
    std::array<RGBQUAD, 256> Colors;

    explicit PixelsInfo(const TPixels& pixels);
    const BITMAPINFO* Get() const { return reinterpret_cast<const BITMAPINFO*>(this); }
};
