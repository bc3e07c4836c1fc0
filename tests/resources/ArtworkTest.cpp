// The pictures carried in the program, checked in the bytes that are embedded: the layouts
// the picture classes rely on, and that each looks as intended in broad strokes.
#include "resources/Artwork.h"

#include <QColor>
#include <QImage>

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using Artwork::Bytes;

// Little-endian: the byte at `at` is the low one. For example, 0x90 0x01 gives 400. The caller
// must keep at + 1 inside b.
unsigned Le16(Bytes b, std::size_t at) {
    return b[at] | unsigned{b[at + 1]} << 8;
}

// Joins two 16-bit halves, the low half first, as BMP and ICO header fields are stored.
std::uint32_t Le32(Bytes b, std::size_t at) {
    return Le16(b, at) | std::uint32_t{Le16(b, at + 2)} << 16;
}

// Big-endian, as JPEG markers and segment lengths are stored: the bytes FF D8 give 0xFFD8.
unsigned Be16(Bytes b, std::size_t at) {
    return unsigned{b[at]} << 8 | b[at + 1];
}

// PNG stores chunk lengths and IHDR dimensions big-endian.
std::uint32_t Be32(Bytes b, std::size_t at) {
    return std::uint32_t{Be16(b, at)} << 16 | Be16(b, at + 2);
}

// The length check comes first, so text that would run past the end gives false without reading
// beyond b. The string_view length counts embedded NULs, which the JFIF check relies on.
bool StartsWith(Bytes b, std::size_t at, std::string_view text) {
    return at + text.size() <= b.size() &&
           std::memcmp(b.data() + at, text.data(), text.size()) == 0;
}

// --- Title banner -----------------------------------------------------------------------------

constexpr std::uint8_t kBlack = 235;
// 13 bytes of header and logical screen descriptor plus 256 colour entries of 3 bytes each, 781 in
// all: the offset of the first block after the global table.
constexpr std::size_t kTableEnd = 13 + 3 * 256;

// Walks the LZW codes as our decoder reads them (GIF89a standard, minimum code size 8) and
// checks that a clear code comes first and follows every full table. Returns the number of
// codes, or -1 after a failure.
int WalkLzwCodes(const std::vector<std::uint8_t>& data) {
    // With a minimum code size of 8, codes 0 to 255 are literal bytes, 256 clears and 257 ends, so
    // the first added entry is 258.
    constexpr unsigned kClear = 256;
    constexpr unsigned kEnd = 257;
    // GIF packs codes least-significant bit first, so stream bit n is bit n % 8 of byte n / 8.
    std::size_t bitPos = 0;
    unsigned width = 9;
    unsigned tableSize = kEnd + 1;
    bool firstAfterClear = true;
    for (int codes = 0;; ++codes) {
        // A code that would run past the data means the end code was never found.
        if (bitPos + width > data.size() * 8) {
            ADD_FAILURE() << "data ends before the end-of-information code";
            return -1;
        }
        unsigned code = 0;
        for (unsigned bit = 0; bit < width; ++bit, ++bitPos) {
            code |= ((data[bitPos / 8] >> (bitPos % 8)) & 1U) << bit;
        }
        if (codes == 0 && code != kClear) {
            ADD_FAILURE() << "first code " << code << " is not a clear code";
            return -1;
        }
        if (code == kClear) {
            width = 9;
            tableSize = kEnd + 1;
            firstAfterClear = true;
            continue;
        }
        if (code == kEnd) {
            return codes + 1;
        }
        // A code may name an existing entry or tableSize itself, the entry about to be added.
        // Right after a clear, only literals can stand, because there is no previous string to
        // extend.
        if (code > tableSize || (firstAfterClear && code >= kClear)) {
            ADD_FAILURE() << "code " << code << " with a table of " << tableSize;
            return -1;
        }
        // Each code after the first one that follows a clear adds an entry. When the table size
        // reaches 2^width, the width grows, for example to 10 bits at 512, and it stops at 12
        // bits. At 4096 entries, only a clear may come next.
        if (!firstAfterClear) {
            if (tableSize == 4096) {
                ADD_FAILURE() << "code " << code << " after a full table, without clear";
                return -1;
            }
            ++tableSize;
            if (tableSize == (1U << width) && width < 12) {
                ++width;
            }
        }
        firstAfterClear = false;
    }
}

// The giflib input callback. UserData points at a Bytes holding the unread rest; the callback
// copies up to length bytes, advances the span past them and returns how many it copied, fewer at
// the end.
int ReadFromSpan(GifFileType* gif, GifByteType* out, int length) {
    auto* rest = static_cast<Bytes*>(gif->UserData);
    const auto n = std::min(rest->size(), static_cast<std::size_t>(length));
    std::memcpy(out, rest->data(), n);
    *rest = rest->subspan(n);
    return static_cast<int>(n);
}

// The title banner at scale 1 (400 x 60) and 2 (800 x 120).
struct TitleCase {
    const char* name;
    // A view on the embedded GIF bytes of this scale.
    Bytes gif;
    unsigned width;
    unsigned height;
};

std::vector<TitleCase> Titles() {
    return {{"scale 1", Artwork::TitleBanner(), 400, 60},
            {"scale 2", Artwork::TitleBanner2x(), 800, 120}};
}

TEST(TitleBanner, HasTheExactGifLayout) {
    for (const TitleCase& title : Titles()) {
        SCOPED_TRACE(title.name);
        const Bytes gif = title.gif;
        // Leaves room for the control extension, descriptor and code-size byte read at fixed
        // offsets below.
        ASSERT_GT(gif.size(), kTableEnd + 40);
        EXPECT_TRUE(StartsWith(gif, 0, "GIF89a"));
        // Logical screen descriptor: +6 width, +8 height, +10 packed, +11 background, +12 aspect.
        EXPECT_EQ(Le16(gif, 6), title.width);
        EXPECT_EQ(Le16(gif, 8), title.height);
        // In the packed byte, the top bit says that a global table follows, and the low three bits
        // n give its size as 2^(n+1).
        EXPECT_EQ(gif[10] & 0x80, 0x80) << "global colour table";
        EXPECT_EQ(gif[10] & 0x07, 7) << "2^(7+1) = 256 entries";
        // Entry 235 starts at 13 + 3 * 235 = 718. It must be pure black because it is also the
        // transparent index.
        const std::size_t black = 13 + 3 * kBlack;
        EXPECT_EQ((std::array{gif[black], gif[black + 1], gif[black + 2]}),
                  (std::array<std::uint8_t, 3>{0, 0, 0}));

        // Graphic control extension: 21 F9 04, flags, delay (2), transparent index, terminator.
        const std::array<std::uint8_t, 8> gce{0x21, 0xF9, 0x04, 0x09, 0x00, 0x00, kBlack, 0x00};
        EXPECT_TRUE(std::equal(gce.begin(), gce.end(), gif.begin() + kTableEnd));
        // Image descriptor: 2C, left, top, width, height (2 each), packed: interlaced, no table.
        const std::size_t image = kTableEnd + gce.size();
        // The width is split little-endian into low and high bytes. The height's high byte is
        // written as 0, which holds because both heights are below 256. The last byte, 0x40, is
        // the interlace bit with no local table.
        const std::array<std::uint8_t, 10> descriptor{0x2C,
                                                      0,
                                                      0,
                                                      0,
                                                      0,
                                                      static_cast<std::uint8_t>(title.width),
                                                      static_cast<std::uint8_t>(title.width >> 8),
                                                      static_cast<std::uint8_t>(title.height),
                                                      0,
                                                      0x40};
        EXPECT_TRUE(std::equal(descriptor.begin(), descriptor.end(), gif.begin() + image));
        EXPECT_EQ(gif[image + descriptor.size()], 8) << "LZW minimum code size";

        // Image data comes as sub-blocks, each a length byte followed by that many bytes and ended
        // by a zero length; they are joined into one LZW stream.
        std::vector<std::uint8_t> lzw;
        std::size_t at = image + descriptor.size() + 1;
        while (at < gif.size() && gif[at] != 0) {
            lzw.insert(lzw.end(), gif.begin() + static_cast<long>(at) + 1,
                       gif.begin() + static_cast<long>(at + 1 + gif[at]));
            at += 1 + gif[at];
        }
        // `at` now points at the zero terminator, and the trailer 0x3B after it must be the file's
        // last byte.
        ASSERT_LT(at + 1, gif.size());
        EXPECT_EQ(at + 2, gif.size()) << "block terminator, trailer, nothing after";
        EXPECT_EQ(gif[at + 1], 0x3B);
        EXPECT_GT(WalkLzwCodes(lzw), 0);
    }
}

TEST(TitleBanner, DecodesWithGiflibToGoldOverWhiteOnBlack) {
    for (const TitleCase& title : Titles()) {
        SCOPED_TRACE(title.name);
        const int w = static_cast<int>(title.width);
        const int h = static_cast<int>(title.height);
        // The banner widths are 400 and 800, so this gives 1 or 2, and the scale multiplies the
        // row and area thresholds below.
        const int scale = w / 400;
        Bytes rest = title.gif;
        int error = 0;
        // ReadFromSpan advances `rest` as giflib reads, so `rest` must stay alive until the file
        // is closed.
        GifFileType* gif = DGifOpen(&rest, ReadFromSpan, &error);
        ASSERT_NE(gif, nullptr) << GifErrorString(error);
        ASSERT_EQ(DGifSlurp(gif), GIF_OK) << GifErrorString(gif->Error);
        ASSERT_EQ(gif->ImageCount, 1);
        const SavedImage& image = gif->SavedImages[0];
        EXPECT_TRUE(image.ImageDesc.Interlace);
        ASSERT_EQ(image.ImageDesc.Width, w);
        ASSERT_EQ(image.ImageDesc.Height, h);
        GraphicsControlBlock control{};
        // Saved extension index 0 is the graphic control block, which giflib turns into named
        // fields.
        ASSERT_EQ(DGifSavedExtensionToGCB(gif, 0, &control), GIF_OK);
        EXPECT_EQ(control.TransparentColor, kBlack);
        EXPECT_EQ(control.DelayTime, 0);

        const ColorMapObject* map = gif->SColorMap;
        ASSERT_NE(map, nullptr);
        ASSERT_EQ(map->ColorCount, 256);
        int black = 0;
        int goldAbove = 0;
        int whiteBelow = 0;
        // Counts black pixels by palette index, gold pixels above row 44 * scale by HSV hue 35 to
        // 55 with strong saturation and brightness, and white pixels below that row with every
        // channel above 230.
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const int index = image.RasterBits[y * w + x];
                const GifColorType c = map->Colors[index];
                black += index == kBlack ? 1 : 0;
                const QColor colour(c.Red, c.Green, c.Blue);
                if (y < 44 * scale && colour.hsvHue() >= 35 && colour.hsvHue() <= 55 &&
                    colour.hsvSaturation() > 100 && colour.value() > 150) {
                    ++goldAbove;
                }
                whiteBelow +=
                    y >= 44 * scale && c.Red > 230 && c.Green > 230 && c.Blue > 230 ? 1 : 0;
            }
        }
        // Area thresholds grow with scale squared: at scale 2, 1500 becomes 6000 and 150 becomes
        // 600.
        EXPECT_GT(black, w * h * 6 / 10) << "mostly black ground";
        EXPECT_GT(goldAbove, 1500 * scale * scale) << "large golden title";
        EXPECT_GT(whiteBelow, 150 * scale * scale) << "white line under it";
        DGifCloseFile(gif, &error);
    }
}

// --- Home-page banner ---------------------------------------------------------------------------

TEST(HomepageBanner, IsProgressiveJfifWithThreeComponents) {
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const Bytes jpeg = scale == 1 ? Artwork::HomepageBanner() : Artwork::HomepageBanner2x();
        ASSERT_GT(jpeg.size(), 100U);
        EXPECT_EQ(Be16(jpeg, 0), 0xFFD8U) << "start of image";
        // APP0: FF E0, length, "JFIF\0".
        EXPECT_EQ(Be16(jpeg, 2), 0xFFE0U);
        EXPECT_TRUE(StartsWith(jpeg, 6, std::string_view("JFIF\0", 5)));
        std::set<unsigned> frames;
        // Starts after SOI. Each segment is FF, a marker byte and a two-byte length that counts
        // itself. The walk stops at SOS (FF DA), where entropy-coded data begins, or at a byte
        // that is not FF.
        std::size_t at = 2;
        while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF && jpeg[at + 1] != 0xDA) {
            const unsigned marker = jpeg[at + 1];
            // C0 to CF are frame markers, except C4 (Huffman tables), C8 (reserved) and CC
            // (arithmetic conditioning).
            if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                marker != 0xCC) {
                frames.insert(marker);
                // SOFn: length, precision, height, width, components.
                EXPECT_EQ(jpeg[at + 4], 8);
                EXPECT_EQ(Be16(jpeg, at + 5), 50U * scale);
                EXPECT_EQ(Be16(jpeg, at + 7), 350U * scale);
                EXPECT_EQ(jpeg[at + 9], 3);
            }
            at += 2 + Be16(jpeg, at + 2);
        }
        // SOF2 alone means one progressive frame using Huffman coding.
        EXPECT_EQ(frames, std::set<unsigned>{0xC2}) << "one progressive Huffman frame (SOF2)";
        EXPECT_EQ(Be16(jpeg, jpeg.size() - 2), 0xFFD9U) << "end of image";
    }
}

// --- Button glyphs
// --------------------------------------------------------------------------------

struct GlyphCase {
    std::string name;
    Bytes bmp;
    int width;
    // A default of 30 lets the 1x entries give only a name, the bytes and the width.
    int height = 30;
};

// Twenty cases: eight table glyphs at 40 x 30 and two limit glyphs at 55 x 30, then all of them
// doubled. The 2x names reuse the 1x names by index table - 2.
std::vector<GlyphCase> Glyphs() {
    std::vector<GlyphCase> glyphs;
    static const std::array<const char*, 8> tables{"x 2", "x 3", "x 4", "x 5",
                                                   "x 6", "x 7", "x 8", "x 9"};
    for (int table = 2; table <= 9; ++table) {
        glyphs.push_back(
            {tables[static_cast<std::size_t>(table - 2)], Artwork::TableGlyph(table), 40});
    }
    glyphs.push_back({"Bis 10", Artwork::LimitGlyph(10), 55});
    glyphs.push_back({"Bis 20", Artwork::LimitGlyph(20), 55});
    // The same at twice the size.
    for (int table = 2; table <= 9; ++table) {
        glyphs.push_back({glyphs[static_cast<std::size_t>(table - 2)].name + " at 2x",
                          Artwork::TableGlyph2x(table), 80, 60});
    }
    glyphs.push_back({"Bis 10 at 2x", Artwork::LimitGlyph2x(10), 110, 60});
    glyphs.push_back({"Bis 20 at 2x", Artwork::LimitGlyph2x(20), 110, 60});
    return glyphs;
}

TEST(ButtonGlyphs, AreUncompressed24BitBitmaps) {
    for (const GlyphCase& glyph : Glyphs()) {
        SCOPED_TRACE(glyph.name);
        const Bytes bmp = glyph.bmp;
        ASSERT_GE(bmp.size(), 54U);
        // BITMAPFILEHEADER: "BM", file size, reserved, pixel offset; BITMAPINFOHEADER after.
        EXPECT_TRUE(StartsWith(bmp, 0, "BM"));
        EXPECT_EQ(Le32(bmp, 2), bmp.size());
        // 14 bytes of file header plus 40 of info header, so no palette sits before the pixels.
        EXPECT_EQ(Le32(bmp, 10), 54U);
        EXPECT_EQ(Le32(bmp, 14), 40U) << "BITMAPINFOHEADER";
        EXPECT_EQ(static_cast<std::int32_t>(Le32(bmp, 18)), glyph.width);
        // A positive height means the rows are stored bottom-up.
        EXPECT_EQ(static_cast<std::int32_t>(Le32(bmp, 22)), glyph.height) << "bottom-up";
        EXPECT_EQ(Le16(bmp, 26), 1U);
        EXPECT_EQ(Le16(bmp, 28), 24U);
        EXPECT_EQ(Le32(bmp, 30), 0U) << "BI_RGB";
        // Rows are padded to a multiple of 4 bytes: width 55 gives 165 bytes, rounded up to 168,
        // while 40 gives 120, already aligned.
        const std::size_t stride = (static_cast<std::size_t>(glyph.width) * 3 + 3) & ~3U;
        EXPECT_EQ(bmp.size(), 54 + stride * static_cast<std::size_t>(glyph.height));
    }
}

// The button shows the colour of the bottom-left pixel as transparent; it must be that one
// pixel only (the bottom-left 2 x 2 at twice the size), and the rest dark figures on orange.
TEST(ButtonGlyphs, OnlyTheBottomLeftPixelIsTransparentColour) {
    for (const GlyphCase& glyph : Glyphs()) {
        SCOPED_TRACE(glyph.name);
        const Bytes bmp = glyph.bmp;
        // Reads the size field only when there is a header to read it from; a size matching the
        // byte count keeps the pixel offsets below inside the data.
        ASSERT_EQ(bmp.size() >= 54 ? Le32(bmp, 2) : 0U, bmp.size());
        const std::size_t stride = (static_cast<std::size_t>(glyph.width) * 3 + 3) & ~3U;
        // Rows are stored bottom-up, so the first stored pixel is the bottom-left one.
        const std::array<std::uint8_t, 3> corner{bmp[54], bmp[55], bmp[56]};
        EXPECT_EQ(corner, (std::array<std::uint8_t, 3>{255, 0, 255})) << "magenta (B, G, R)";
        int sameAsCorner = 0;
        int orange = 0;
        int dark = 0;
        for (std::size_t row = 0; row < static_cast<std::size_t>(glyph.height); ++row) {
            for (std::size_t x = 0; x < static_cast<std::size_t>(glyph.width); ++x) {
                const std::size_t at = 54 + row * stride + x * 3;
                // BMP pixels are stored B, G, R, so they are reordered for QColor.
                const QColor colour(bmp[at + 2], bmp[at + 1], bmp[at]);
                sameAsCorner += std::equal(corner.begin(), corner.end(), bmp.begin() + at);
                orange += colour.hsvHue() >= 15 && colour.hsvHue() <= 45 &&
                                  colour.hsvSaturation() > 120 && colour.value() > 180
                              ? 1
                              : 0;
                dark += colour.value() < 90 ? 1 : 0;
            }
        }
        // Height 30 or 60 gives scale 1 or 2, and the corner colour must occur exactly scale
        // squared times.
        const int scale = glyph.height / 30;
        EXPECT_EQ(sameAsCorner, scale * scale);
        if (scale == 2) {
            // At 2x, stored row 1, column 1 must also be the corner colour, the diagonal of the 2
            // x 2 block.
            const std::size_t up = 54 + stride + 3; // stored row 1, column 1
            EXPECT_TRUE(
                std::equal(corner.begin(), corner.end(), bmp.begin() + static_cast<long>(up)));
        }
        // Over half the pixels must be orange, by hue 15 to 45 with strong saturation and
        // brightness, and more than 40 * scale squared must be dark.
        EXPECT_GT(orange, glyph.width * glyph.height / 2);
        EXPECT_GT(dark, 40 * scale * scale);
    }
    // Tables 1 and 10 and the limit 15 give no bytes.
    EXPECT_TRUE(Artwork::TableGlyph(1).empty());
    EXPECT_TRUE(Artwork::TableGlyph(10).empty());
    EXPECT_TRUE(Artwork::LimitGlyph(15).empty());
}

// --- Icon
// -----------------------------------------------------------------------------------------

TEST(ProgramIcon, IsA16ColourPngOfAWarningTriangle) {
    const Bytes png = Artwork::ProgramIcon();
    ASSERT_GT(png.size(), 8U + 25U);
    // After the 8-byte signature, the first chunk has its length at 8, type at 12 and data at 16:
    // width and height as 32-bit values, bit depth at 24, colour type at 25. IHDR's 13 data bytes
    // plus its CRC put the next chunk's length at 33 and type at 37.
    EXPECT_TRUE(StartsWith(png, 0, "\x89PNG\r\n\x1a\n"));
    // IHDR: length, type, width, height, bit depth, colour type.
    EXPECT_TRUE(StartsWith(png, 12, "IHDR"));
    EXPECT_EQ(Be32(png, 16), 32U);
    EXPECT_EQ(Be32(png, 20), 32U);
    EXPECT_EQ(png[24], 4) << "4 bits per pixel";
    EXPECT_EQ(png[25], 3) << "palette";
    EXPECT_TRUE(StartsWith(png, 37, "PLTE"));
    // 48 bytes of PLTE data are 16 entries of 3 bytes.
    EXPECT_EQ(Be32(png, 33), 16U * 3) << "16 palette entries";

    QImage icon;
    ASSERT_TRUE(icon.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"));
    // Converting to ARGB32 makes alpha and colour readable the same way whatever format the
    // palette image loaded into.
    icon = icon.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "transparent corners";
    EXPECT_EQ(qAlpha(icon.pixel(31, 0)), 0);
    // QColor::hsvHue gives degrees from 0 to 359, and -1 for grey.
    const auto hue = [&](int x, int y) { return QColor(icon.pixel(x, y)).hsvHue(); };
    EXPECT_NEAR(hue(16, 4), 50, 12) << "yellow tip of the rim";
    EXPECT_NEAR(hue(16, 14), 50, 12) << "yellow exclamation mark";
    EXPECT_NEAR(hue(10, 24), 225, 15) << "blue inside";
    EXPECT_NEAR(hue(16, 29), 50, 12) << "yellow base of the rim";
}

TEST(ProgramIcon, DesktopIcoHas16Colours) {
    // If the file is missing, the stream yields no bytes and the size assertion below stops the
    // test.
    std::ifstream in(std::string(ZAHLORIN_RESOURCES_DIR) + "/zahlorin.ico", std::ios::binary);
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
    const Bytes ico(file);
    ASSERT_GE(ico.size(), 6U + 16U + 40U);
    // ICONDIR: reserved 0, type 1, one entry; ICONDIRENTRY: width, height, colours, ...
    EXPECT_EQ(Le16(ico, 0), 0U);
    EXPECT_EQ(Le16(ico, 2), 1U);
    EXPECT_EQ(Le16(ico, 4), 1U);
    EXPECT_EQ(ico[6], 32);
    EXPECT_EQ(ico[7], 32);
    EXPECT_EQ(ico[8], 16);
    const std::uint32_t offset = Le32(ico, 18);
    // The image's size plus its offset must reach exactly the end of the file.
    EXPECT_EQ(Le32(ico, 14) + offset, ico.size());
    // The image data starts with a BITMAPINFOHEADER, and its bit count sits at +14.
    EXPECT_EQ(Le16(ico, offset + 14), 4U) << "4 bits per pixel";
    QImage icon;
    ASSERT_TRUE(icon.loadFromData(ico.data(), static_cast<int>(ico.size()), "ICO"));
    QImage png;
    ASSERT_TRUE(png.loadFromData(Artwork::ProgramIcon().data(),
                                 static_cast<int>(Artwork::ProgramIcon().size()), "PNG"));
    // Both images are converted to one format so that QImage equality compares their pixels rather
    // than how they were stored.
    EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32),
              png.convertToFormat(QImage::Format_ARGB32))
        << "the desktop icon shows the window icon";
}

} // namespace
