/*
 * Reads a BMP file held in memory straight into a QImage when it has a 40-byte info header, one
 * plane, no compression and 8 or 24 bits per pixel; any other file gives nothing, so the caller
 * can fall back to Qt's reader. Every header field is checked before anything is allocated: the
 * image size against Qt's allocation limit, and the colour table and pixel rows against the bytes
 * present. Rows are then copied one by one, turned over when the file stores them bottom row
 * first.
 */
#include "platform/qt/BmpReader.h"

#include <QImageReader>

#include <cstring>
#include <limits>

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40; // BITMAPINFOHEADER
constexpr std::uint32_t Uncompressed = 0;    // BI_RGB

// Little-endian, as all BMP fields are; the caller keeps at + 3 within bytes, which the 54-byte
// minimum size checked first ensures for every offset read here.
std::uint32_t U32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t U16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

} // namespace

std::optional<QImage> ReadPlainBmp(std::span<const std::uint8_t> bytes) {
    // Offset 14 holds the info header's own size, so 40 accepts only BITMAPINFOHEADER files; bytes
    // 14 to 53 then hold every field read below.
    if (bytes.size() < FileHeaderSize + InfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M' ||
        U32(bytes, 14) != InfoHeaderSize) {
        return std::nullopt;
    }
    const std::uint32_t pixelsAt = U32(bytes, 10);
    const auto width = static_cast<std::int32_t>(U32(bytes, 18));
    const auto signedHeight = static_cast<std::int32_t>(U32(bytes, 22));
    const std::uint16_t planes = U16(bytes, 26);
    const std::uint16_t bits = U16(bytes, 28);
    const std::uint32_t compression = U32(bytes, 30);
    const std::uint32_t coloursUsed = U32(bytes, 46);
    if (planes != 1 || compression != Uncompressed || (bits != 24 && bits != 8) || width <= 0 ||
        signedHeight == 0 || signedHeight == std::numeric_limits<std::int32_t>::min()) {
        return std::nullopt;
    }
    const bool bottomUp = signedHeight > 0;
    // A negative height marks rows stored top row first.
    const std::int64_t height = bottomUp ? signedHeight : -static_cast<std::int64_t>(signedHeight);
    // Within the size Qt's reader would allocate, so both readers take the same files.
    if (static_cast<std::int64_t>(width) * height * 4 >
        static_cast<std::int64_t>(QImageReader::allocationLimit()) * 1024 * 1024) {
        return std::nullopt;
    }
    // In an 8-bit file a count of zero means the full 256-entry table.
    const std::size_t colours = bits == 8 ? (coloursUsed != 0 ? coloursUsed : 256) : 0;
    // Rows are padded to four bytes: a width of 3 at 24 bits gives (72 + 31) / 32 * 4 = 12 bytes,
    // 9 of them pixels.
    const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    const std::size_t tableEnd = FileHeaderSize + InfoHeaderSize + 4 * colours;
    if (colours > 256 || tableEnd > bytes.size() || pixelsAt < tableEnd ||
        pixelsAt > bytes.size() ||
        (bytes.size() - pixelsAt) / stride < static_cast<std::size_t>(height)) {
        return std::nullopt;
    }

    QImage image(width, static_cast<int>(height),
                 bits == 8 ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    // If Qt returns a null image, nothing is returned.
    if (image.isNull()) {
        return std::nullopt;
    }
    if (bits == 8) {
        QList<QRgb> table(static_cast<qsizetype>(colours));
        for (std::size_t i = 0; i < colours; ++i) {
            // Each table entry is four bytes, the fourth unused.
            const std::size_t at = FileHeaderSize + InfoHeaderSize + 4 * i; // blue, green, red
            table[static_cast<qsizetype>(i)] = qRgb(bytes[at + 2], bytes[at + 1], bytes[at]);
        }
        image.setColorTable(table);
    }
    for (std::int64_t y = 0; y < height; ++y) {
        // For a bottom-up file of height 4, image row 0 comes from stored row 3.
        const std::uint8_t* source =
            bytes.data() + pixelsAt +
            stride * static_cast<std::size_t>(bottomUp ? height - 1 - y : y);
        uchar* line = image.scanLine(static_cast<int>(y));
        if (bits == 8) {
            // Only width bytes of indices are copied, so the row padding is left out.
            std::memcpy(line, source, static_cast<std::size_t>(width));
        } else {
            auto* pixels = reinterpret_cast<QRgb*>(line);
            for (std::int32_t x = 0; x < width; ++x, source += 3) {
                // Each stored pixel is blue, green, red; qRgb makes it opaque.
                pixels[x] = qRgb(source[2], source[1], source[0]);
            }
        }
    }
    return image;
}
