#pragma once

// Handles to drawing objects (palettes, clipboard bitmaps) in the manner of GDI: opaque
// numbers that stay valid until DeleteObject. 0 is no object. The names are the program's
// own, so that they live beside the Windows API's HGDIOBJ, HPALETTE, HBITMAP and CF_BITMAP
// in the Win32 backend, which makes them of GDI's objects.

#include <array>
#include <cstdint>

using TGdiHandle = std::uintptr_t;
using TPaletteHandle = TGdiHandle;
using TBitmapHandle = TGdiHandle;
// A clipboard data handle and a clipboard format number.
using THandle = std::uintptr_t;
using TClipboardFormat = std::uint16_t;

// The clipboard format of a bitmap (CF_BITMAP in GDI).
inline constexpr TClipboardFormat BitmapClipboardFormat = 2;

// A palette: 256 entries of 0xAARRGGBB.
using TPaletteEntries = std::array<std::uint32_t, 256>;

TPaletteHandle CreatePalette(const TPaletteEntries& Entries);
// The entries of a palette handle; all zero for a handle that is not a palette.
TPaletteEntries GetPaletteEntries(TPaletteHandle Palette);
// Frees a palette or bitmap handle; false when the handle names no live object.
bool DeleteObject(TGdiHandle Object);
// Number of live handles, for tests that look for leaks of handles.
int GdiObjectCount();
