// The direct BMP reader gives exactly what Qt's BMP reader gives for the files it takes,
// and leaves every other file, or one whose parts do not fit, to Qt's reader.
#include "platform/BmpReader.h"
#include "platform/ImageDecoding.h"
#include "resources/Artwork.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct BmpShape {
    int Width;
    int Height; // negative: rows stored top down
    int Bits;
    std::uint32_t ColoursUsed = 0;
    std::uint32_t Compression = 0;
};

// A BMP file of the given shape, its pixels a pattern that differs in every row and column.
Bytes MakeBmp(const BmpShape& shape) {
    const int rows = shape.Height < 0 ? -shape.Height : shape.Height;
    const int stride = (shape.Width * shape.Bits + 31) / 32 * 4;
    const int colours = shape.Bits == 8 ? (shape.ColoursUsed ? int(shape.ColoursUsed) : 256) : 0;
    const int pixelsAt = 14 + 40 + 4 * colours;
    Bytes bmp(static_cast<std::size_t>(pixelsAt + stride * rows), 0);
    const auto put32 = [&](int at, std::uint32_t value) { std::memcpy(&bmp[at], &value, 4); };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, static_cast<std::uint32_t>(bmp.size()));
    put32(10, static_cast<std::uint32_t>(pixelsAt));
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(shape.Width));
    put32(22, static_cast<std::uint32_t>(shape.Height));
    bmp[26] = 1;
    bmp[28] = static_cast<std::uint8_t>(shape.Bits);
    put32(30, shape.Compression);
    put32(46, shape.ColoursUsed);
    for (int i = 0; i < colours; ++i) {
        bmp[static_cast<std::size_t>(54 + 4 * i)] = static_cast<std::uint8_t>(i);
        bmp[static_cast<std::size_t>(55 + 4 * i)] = static_cast<std::uint8_t>(255 - i);
        bmp[static_cast<std::size_t>(56 + 4 * i)] = static_cast<std::uint8_t>(i * 7);
    }
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < stride; ++x) {
            const int value = 31 * y + 17 * x + 5;
            bmp[static_cast<std::size_t>(pixelsAt + y * stride + x)] =
                static_cast<std::uint8_t>(colours ? value % colours : value);
        }
    }
    return bmp;
}

void ExpectSameAsQt(const Bytes& bmp) {
    const QImage qt = DecodeImage(bmp, "BMP");
    ASSERT_FALSE(qt.isNull());
    const std::optional<QImage> ours = ReadPlainBmp(bmp);
    ASSERT_TRUE(ours.has_value());
    EXPECT_EQ(ours->format(), qt.format());
    EXPECT_EQ(ours->colorTable(), qt.colorTable());
    EXPECT_EQ(*ours, qt);
}

TEST(BmpReaderTest, ReadsThePlainKindsAsQtDoes) {
    const BmpShape shapes[] = {
        {1, 1, 24}, {2, 3, 24}, {3, 2, 24},   {5, -3, 24},    {1, 1, 8},
        {3, 2, 8},  {6, -2, 8}, {4, 3, 8, 2}, {7, 2, 8, 256},
    };
    for (const BmpShape& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.Width) + "x" + std::to_string(shape.Height) + "x" +
                     std::to_string(shape.Bits) + " colours " + std::to_string(shape.ColoursUsed));
        ExpectSameAsQt(MakeBmp(shape));
    }
}

TEST(BmpReaderTest, ReadsTheProgramsGlyphsAsQtDoes) {
    for (int table = 2; table <= 9; ++table) {
        const auto glyph = Artwork::TableGlyph(table);
        ExpectSameAsQt(Bytes(glyph.begin(), glyph.end()));
    }
    for (int limit : {10, 20}) {
        const auto glyph = Artwork::LimitGlyph(limit);
        ExpectSameAsQt(Bytes(glyph.begin(), glyph.end()));
    }
}

TEST(BmpReaderTest, LeavesOtherFilesToQt) {
    const auto put32 = [](Bytes& bmp, int at, std::uint32_t value) {
        std::memcpy(&bmp[static_cast<std::size_t>(at)], &value, 4);
    };
    const Bytes plain = MakeBmp({4, 3, 24});
    struct Case {
        const char* Name;
        Bytes File;
    };
    std::vector<Case> cases;
    cases.push_back({"run-length coded", MakeBmp({4, 3, 8, 0, 1})});
    cases.push_back({"32 bits", MakeBmp({4, 3, 32})});
    cases.push_back({"4 bits", MakeBmp({4, 3, 4})});
    cases.push_back({"no pixels", Bytes(plain.begin(), plain.end() - 1)});
    cases.push_back({"header only", Bytes(plain.begin(), plain.begin() + 54)});
    cases.push_back({"shorter than a header", Bytes(plain.begin(), plain.begin() + 20)});
    Bytes wide = plain;
    put32(wide, 18, 0x40000000);
    cases.push_back({"width beyond the bytes", wide});
    Bytes zero = plain;
    put32(zero, 18, 0);
    cases.push_back({"no width", zero});
    Bytes flat = plain;
    put32(flat, 22, 0);
    cases.push_back({"no height", flat});
    Bytes lowest = plain;
    put32(lowest, 22, 0x80000000);
    cases.push_back({"most negative height", lowest});
    Bytes far = plain;
    put32(far, 10, 0xFFFFFFF0);
    cases.push_back({"pixels beyond the end", far});
    Bytes inside = plain;
    put32(inside, 10, 20);
    cases.push_back({"pixels inside the header", inside});
    Bytes v4 = plain;
    put32(v4, 14, 108);
    cases.push_back({"a later header", v4});
    Bytes many = MakeBmp({4, 3, 8});
    put32(many, 46, 300);
    cases.push_back({"more than 256 colours", many});
    Bytes planes = plain;
    planes[26] = 2;
    cases.push_back({"two planes", planes});
    Bytes notBmp = plain;
    notBmp[0] = 'X';
    cases.push_back({"no signature", notBmp});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FALSE(ReadPlainBmp(c.File).has_value());
    }
}

} // namespace
