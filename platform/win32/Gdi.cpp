#include "platform/Gdi.h"

#include "platform/GdiBitmaps.h"
#include "platform/win32/PixelsInfo.h"
#include "platform/win32/WinApi.h"

#include <cstring>
#include <map>
#include <memory>

// The faces' handles are GDI's own palettes and bitmaps, as numbers. The count covers the
// handles made here, so that tests can look for leaks without asking the system (which
// counts its own objects too).

namespace {

int liveObjects = 0;

// The pixels each bitmap handle was made from, so that reading the handle back shares them.
std::map<TGdiHandle, std::shared_ptr<const TPixels>>& BitmapPixels() {
    static std::map<TGdiHandle, std::shared_ptr<const TPixels>> pixels;
    return pixels;
}

TGdiHandle ToFace(HGDIOBJ object) {
    return reinterpret_cast<TGdiHandle>(object);
}

HGDIOBJ ToGdi(TGdiHandle object) {
    return reinterpret_cast<HGDIOBJ>(object);
}

} // namespace

TPaletteHandle CreatePalette(const TPaletteEntries& Entries) {
    struct {
        WORD Version;
        WORD Count;
        PALETTEENTRY Entries[256];
    } palette{0x300, 256, {}};
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        const std::uint32_t entry = Entries[i];
        palette.Entries[i] = {static_cast<BYTE>(entry >> 16), static_cast<BYTE>(entry >> 8),
                              static_cast<BYTE>(entry), 0};
    }
    HPALETTE handle = ::CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette));
    if (handle != nullptr) {
        ++liveObjects;
    }
    return ToFace(handle);
}

TPaletteEntries GetPaletteEntries(TPaletteHandle Palette) {
    TPaletteEntries entries{};
    HGDIOBJ object = ToGdi(Palette);
    if (object == nullptr || ::GetObjectType(object) != OBJ_PAL) {
        return entries;
    }
    PALETTEENTRY read[256] = {};
    const UINT count = ::GetPaletteEntries(static_cast<HPALETTE>(object), 0, 256, read);
    for (UINT i = 0; i < count && i < 256; ++i) {
        entries[i] = 0xFF000000u | (static_cast<std::uint32_t>(read[i].peRed) << 16) |
                     (static_cast<std::uint32_t>(read[i].peGreen) << 8) | read[i].peBlue;
    }
    return entries;
}

bool DeleteObject(TGdiHandle Object) {
    HGDIOBJ object = ToGdi(Object);
    if (object == nullptr || ::GetObjectType(object) == 0 || !::DeleteObject(object)) {
        return false;
    }
    BitmapPixels().erase(Object);
    --liveObjects;
    return true;
}

int GdiObjectCount() {
    return liveObjects;
}

// A DIB section with a copy of the pixels, as a real clipboard bitmap would be.
TBitmapHandle CreateBitmapHandle(std::shared_ptr<const TPixels> Pixels) {
    if (!Pixels || Pixels->Width() <= 0 || Pixels->Height() <= 0) {
        return 0;
    }
    const PixelsInfo info(*Pixels);
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(nullptr, info.Get(), DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr || bits == nullptr) {
        return 0;
    }
    std::memcpy(bits, Pixels->Bytes(),
                Pixels->Stride() * static_cast<std::size_t>(Pixels->Height()));
    ++liveObjects;
    const TBitmapHandle handle = ToFace(bitmap);
    BitmapPixels()[handle] = std::move(Pixels);
    return handle;
}

std::shared_ptr<const TPixels> BitmapHandlePixels(TBitmapHandle Bitmap) {
    const auto found = BitmapPixels().find(Bitmap);
    if (found == BitmapPixels().end() || ::GetObjectType(ToGdi(Bitmap)) != OBJ_BITMAP) {
        return nullptr;
    }
    return found->second;
}
