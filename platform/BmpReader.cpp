#include "platform/BmpReader.h"

#include "platform/ByteOrder.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <optional>

#include <cstring>
#include <limits>

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40; // BITMAPINFOHEADER
constexpr std::uint32_t Uncompressed = 0;    // BI_RGB
constexpr std::int64_t MaxImageBytes = std::int64_t{256} * 1024 * 1024;

std::uint32_t U32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return ReadLE32(&bytes[at]);
}

std::uint16_t U16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return ReadLE16(&bytes[at]);
}

// A plain BMP file, all fields little-endian:
//   file header    +0 "BM", +2 u32 file size, +6 u32 reserved, +10 u32 offset of the pixels
//   info header   +14 u32 header size (40), +18 i32 width, +22 i32 height (negative: top-down),
//                 +26 u16 planes (1), +28 u16 bits per pixel (8 or 24 here),
//                 +30 u32 compression (0, none), +34 u32 image size, +38 i32, +42 i32 pixels
//                 per metre, +46 u32 colours used (0: all 256), +50 u32 colours important
//   colour table  +54 four bytes per entry: blue, green, red, 0
//   pixels        rows padded to four bytes, bottom row first unless the height is negative
struct TPlainBmp {
    std::int32_t width = 0;
    std::int64_t height = 0;
    bool bottomUp = true;
    std::uint16_t bits = 0;
    std::uint32_t pixelsAt = 0;
    std::size_t colours = 0;
    std::size_t stride = 0;
};

std::optional<TPlainBmp> ParsePlainBmp(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < FileHeaderSize + InfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M' ||
        U32(bytes, 14) != InfoHeaderSize) {
        return std::nullopt;
    }
    TPlainBmp bmp;
    bmp.pixelsAt = U32(bytes, 10);
    bmp.width = static_cast<std::int32_t>(U32(bytes, 18));
    const auto signedHeight = static_cast<std::int32_t>(U32(bytes, 22));
    const std::uint16_t planes = U16(bytes, 26);
    bmp.bits = U16(bytes, 28);
    const std::uint32_t compression = U32(bytes, 30);
    const std::uint32_t coloursUsed = U32(bytes, 46);
    if (planes != 1 || compression != Uncompressed || (bmp.bits != 24 && bmp.bits != 8) ||
        bmp.width <= 0 || signedHeight == 0 ||
        signedHeight == std::numeric_limits<std::int32_t>::min()) {
        return std::nullopt;
    }
    bmp.bottomUp = signedHeight > 0;
    bmp.height = bmp.bottomUp ? signedHeight : -static_cast<std::int64_t>(signedHeight);
    // Within the size a backend's image reader allocates at most (256 MiB, as Qt's), so
    // that files this reader leaves alone are refused there too.
    if (static_cast<std::int64_t>(bmp.width) * bmp.height * 4 > MaxImageBytes) {
        return std::nullopt;
    }
    bmp.colours = bmp.bits == 8 ? (coloursUsed != 0 ? coloursUsed : 256) : 0;
    bmp.stride = (static_cast<std::size_t>(bmp.width) * bmp.bits + 31) / 32 * 4;
    const std::size_t tableEnd = FileHeaderSize + InfoHeaderSize + 4 * bmp.colours;
    if (bmp.colours > 256 || tableEnd > bytes.size() || bmp.pixelsAt < tableEnd ||
        bmp.pixelsAt > bytes.size() ||
        (bytes.size() - bmp.pixelsAt) / bmp.stride < static_cast<std::size_t>(bmp.height)) {
        return std::nullopt;
    }
    return bmp;
}

// The same table as the file read last gives the same (shared) list: the frames of an
// animation mostly have one palette, and 256 entries are most of a small frame's memory.
// The file's entries are compared, as bytes, with those of the file that made that list
// before a new one is made, so that a frame with the same palette allocates nothing for it.
std::shared_ptr<const TPixels::TColorTable> ColourTable(std::span<const std::uint8_t> bytes,
                                                        const TPlainBmp& bmp) {
    static std::shared_ptr<const TPixels::TColorTable> last;
    static std::array<std::uint8_t, 4 * 256> lastEntries;
    const std::uint8_t* const entries = bytes.data() + FileHeaderSize + InfoHeaderSize;
    const std::size_t tableBytes = 4 * bmp.colours;
    if (last && last->size() == bmp.colours &&
        std::memcmp(entries, lastEntries.data(), tableBytes) == 0) {
        return last;
    }
    // Blue, green, red and a reserved byte in the file: 0x??RRGGBB read little-endian, the
    // reserved byte replaced by the opaque alpha.
    TPixels::TColorTable table(bmp.colours);
    for (std::size_t i = 0; i < bmp.colours; ++i) {
        table[i] = 0xFF000000u | ReadLE32(entries + 4 * i);
    }
    last.reset();
    std::memcpy(lastEntries.data(), entries, tableBytes);
    last = std::make_shared<const TPixels::TColorTable>(std::move(table));
    return last;
}

} // namespace

std::shared_ptr<TPixels> ReadPlainBmp(std::span<const std::uint8_t> bytes) {
    const std::optional<TPlainBmp> bmp = ParsePlainBmp(bytes);
    if (!bmp) {
        return nullptr;
    }
    const std::int32_t width = bmp->width;
    const std::int64_t height = bmp->height;
    // The file is sound and within the size limit: only the memory can be missing. Every
    // byte of every row is written below.
    if (bmp->bits == 8) {
        // The rows as they lie in the file, its padding too (same stride): one copy, in
        // the file's row order.
        auto image = TPixels::MakeShared(width, static_cast<int>(height), 8, TPixels::TUnset{},
                                         bmp->bottomUp);
        image->SetColorTable(ColourTable(bytes, *bmp));
        std::memcpy(image->Bytes(), bytes.data() + bmp->pixelsAt,
                    bmp->stride * static_cast<std::size_t>(height));
        return image;
    }
    auto image = TPixels::MakeShared(width, static_cast<int>(height), 32, TPixels::TUnset{});
    for (std::int64_t y = 0; y < height; ++y) {
        const std::uint8_t* source =
            bytes.data() + bmp->pixelsAt +
            bmp->stride * static_cast<std::size_t>(bmp->bottomUp ? height - 1 - y : y);
        auto* pixels = reinterpret_cast<std::uint32_t*>(image->Row(static_cast<int>(y)));
        for (std::int32_t x = 0; x < width; ++x, source += 3) {
            pixels[x] = 0xFF000000u | std::uint32_t{source[2]} << 16 |
                        std::uint32_t{source[1]} << 8 | source[0];
        }
    }
    return image;
}

std::shared_ptr<TPixels> AdoptPlainBmp(TMemoryStream& stream) {
    if (stream.Position() > stream.Size()) { // a position is never negative
        return nullptr;
    }
    const auto at = static_cast<std::size_t>(stream.Position());
    const std::span<const std::uint8_t> bytes(stream.Memory() + at,
                                              static_cast<std::size_t>(stream.Size()) - at);
    const std::optional<TPlainBmp> bmp = ParsePlainBmp(bytes);
    if (!bmp || bmp->bits != 8 || U32(bytes, 2) != bytes.size() ||
        reinterpret_cast<std::uintptr_t>(bytes.data() + bmp->pixelsAt) % 4 != 0) {
        return nullptr;
    }
    auto table = ColourTable(bytes, *bmp);
    auto image =
        std::make_shared<TPixels>(stream.TakeBytes(), at + bmp->pixelsAt, bmp->width,
                                  static_cast<int>(bmp->height), bmp->stride, bmp->bottomUp);
    image->SetColorTable(std::move(table));
    return image;
}
