// GDI's palette and bitmap handles, emulated in a table, for the backends on systems without
// GDI (Qt, the browser).

#include "platform/Gdi.h"

#include "platform/GdiBitmaps.h"

#include <unordered_map>
#include <variant>

namespace {

using TGdiObject = std::variant<TPaletteEntries, std::shared_ptr<const TPixels>>;

// Live handles. Handles count up from 1 and are never reused, so a stale handle
// finds nothing rather than another object.
struct TGdiTable {
    std::unordered_map<TGdiHandle, TGdiObject> Objects;
    TGdiHandle Next = 1;

    TGdiHandle Add(TGdiObject Object) {
        Objects.emplace(Next, std::move(Object));
        return Next++;
    }
};

TGdiTable& Table() {
    static TGdiTable Instance;
    return Instance;
}

} // namespace

TPaletteHandle CreatePalette(const TPaletteEntries& Entries) {
    return Table().Add(Entries);
}

TPaletteEntries GetPaletteEntries(TPaletteHandle Palette) {
    const auto Found = Table().Objects.find(Palette);
    if (Found != Table().Objects.end())
        if (const auto* Entries = std::get_if<TPaletteEntries>(&Found->second))
            return *Entries;
    return {};
}

bool DeleteObject(TGdiHandle Object) {
    return Table().Objects.erase(Object) == 1;
}

int GdiObjectCount() {
    return static_cast<int>(Table().Objects.size());
}

TBitmapHandle CreateBitmapHandle(std::shared_ptr<const TPixels> Pixels) {
    return Table().Add(std::move(Pixels));
}

std::shared_ptr<const TPixels> BitmapHandlePixels(TBitmapHandle Bitmap) {
    const auto Found = Table().Objects.find(Bitmap);
    if (Found != Table().Objects.end())
        if (const auto* Pixels = std::get_if<std::shared_ptr<const TPixels>>(&Found->second))
            return *Pixels;
    return {};
}
