// The direct BMP reader gives exactly what Qt's BMP reader gives for the files it takes,
// and leaves every other file, or one whose parts do not fit, to Qt's reader.
#include "platform/BmpReader.h"
#include "platform/ByteOrder.h"
#include "platform/TBitmap.h"
#include "platform/TMemoryStream.h"
#include "platform/qt/BitmapImage.h"
#include "platform/qt/ImageDecoding.h"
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
    const QImage ours = ImageOf(ReadPlainBmp(bmp));
    ASSERT_FALSE(ours.isNull());
    EXPECT_EQ(ours.format(), qt.format());
    EXPECT_EQ(ours.colorTable(), qt.colorTable());
    EXPECT_EQ(ours, qt);
}

TEST(BmpReaderTest, ReadsThePlainKindsAsQtDoes) {
    const BmpShape shapes[] = {
        {1, 1, 24},
        {2, 3, 24},
        {3, 2, 24},
        {5, -3, 24},
        {1, 1, 8},
        {3, 2, 8},
        {6, -2, 8},
        {4, 3, 8, 2},
        {7, 2, 8, 256},
        // 8-bit rows of 12 to 68 bytes, with 0 to 3 bytes of padding, bottom row first and
        // top row first.
        {12, 3, 8},
        {13, 3, 8},
        {21, -2, 8},
        {29, 2, 8},
        {33, 2, 8},
        {65, 2, 8},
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

// A copy of a file with a 32-bit field (or, for width 1, a byte) set to another value.
Bytes Patched(Bytes file, int at, std::uint32_t value, int width = 4);

// An 8-bit file whose colour table is that of the file read just before shares its list;
// any other table, one differing in a single byte or in its length, gets a list of its own
// with its own entries.
TEST(BmpReaderTest, SharesTheColourTableOfTheFileReadJustBefore) {
    const Bytes first = MakeBmp({3, 2, 8});
    const Bytes lastEntryRed = Patched(first, 54 + 4 * 255 + 2, 0x12, 1);
    const Bytes twoColours = MakeBmp({3, 2, 8, 2});
    const auto read = [](const Bytes& file) {
        auto pixels = ReadPlainBmp(file);
        EXPECT_NE(pixels, nullptr);
        return pixels ? pixels->SharedColorTable() : nullptr;
    };
    const auto table = read(first);
    EXPECT_EQ(read(first), table);
    const auto changed = read(lastEntryRed);
    EXPECT_NE(changed, table);
    ASSERT_EQ(changed->size(), 256u);
    EXPECT_EQ((*changed)[255], 0xFF1200FFu); // blue 255, green 0, red 0x12
    EXPECT_EQ((*changed)[254], (*table)[254]);
    EXPECT_EQ(read(lastEntryRed), changed);
    const auto shorter = read(twoColours);
    EXPECT_NE(shorter, changed);
    EXPECT_EQ(shorter->size(), 2u);
    // Back to the first table: its own entries again, not the last file's.
    const auto again = read(first);
    EXPECT_NE(again, shorter);
    EXPECT_EQ(*again, *table);
}

// Pixels that take over a file's memory are those a copy gives, its rows left where they
// lie (bottom row first, or top row first for a negative height). The file may start
// anywhere in the stream; rows that would not start on a 4-byte boundary leave the stream
// as it was.
TEST(BmpReaderTest, PixelsThatTakeOverTheFilesMemoryAreThoseOfACopy) {
    for (const int height : {1, 2, 3, 8, -3}) {
        for (const int width : {1, 13, 301}) {
            const Bytes file = MakeBmp({width, height, 8});
            const QImage copied = ImageOf(ReadPlainBmp(file));
            const std::uint32_t rowsAt = ReadLE32(&file[10]);
            for (const int lead : {0, 1, 2, 3}) {
                SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " after " +
                             std::to_string(lead));
                TMemoryStream stream;
                stream.SetSize(lead);
                stream.SetPosition(lead);
                stream.Write(file.data(), static_cast<std::int64_t>(file.size()));
                stream.SetPosition(lead);
                const auto rows = reinterpret_cast<std::uintptr_t>(stream.Memory()) + lead + rowsAt;
                const auto adopted = AdoptPlainBmp(stream);
                if (rows % 4 != 0) {
                    EXPECT_EQ(adopted, nullptr);
                    EXPECT_EQ(stream.Size(), lead + static_cast<std::int64_t>(file.size()));
                    EXPECT_EQ(stream.Position(), lead);
                    continue;
                }
                ASSERT_NE(adopted, nullptr);
                EXPECT_EQ(stream.Size(), 0) << "the stream has given up its bytes";
                EXPECT_EQ(adopted->BottomUp(), height > 0);
                EXPECT_EQ(ImageOf(adopted), copied);
            }
        }
    }
}

Bytes Patched(Bytes file, int at, std::uint32_t value, int width) {
    std::memcpy(&file[static_cast<std::size_t>(at)], &value, static_cast<std::size_t>(width));
    return file;
}

TEST(BmpReaderTest, LeavesOtherFilesToQt) {
    const Bytes plain = MakeBmp({4, 3, 24});
    const Bytes indexed = MakeBmp({4, 3, 8});
    const struct {
        const char* Name;
        Bytes File;
    } cases[] = {
        {"run-length coded", MakeBmp({4, 3, 8, 0, 1})},
        {"32 bits", MakeBmp({4, 3, 32})},
        {"4 bits", MakeBmp({4, 3, 4})},
        {"no pixels", Bytes(plain.begin(), plain.end() - 1)},
        {"header only", Bytes(plain.begin(), plain.begin() + 54)},
        {"shorter than a header", Bytes(plain.begin(), plain.begin() + 20)},
        {"width beyond the bytes", Patched(plain, 18, 0x40000000)},
        {"no width", Patched(plain, 18, 0)},
        {"no height", Patched(plain, 22, 0)},
        {"most negative height", Patched(plain, 22, 0x80000000)},
        {"pixels beyond the end", Patched(plain, 10, 0xFFFFFFF0)},
        {"pixels inside the header", Patched(plain, 10, 20)},
        {"a later header", Patched(plain, 14, 108)},
        {"more than 256 colours", Patched(indexed, 46, 300)},
        {"two planes", Patched(plain, 26, 2, 1)},
        {"no signature", Patched(plain, 0, 'X', 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ReadPlainBmp(c.File), nullptr);
    }
}

// A bitmap still loads the kinds the direct reader leaves alone, through Qt's reader.
TEST(BmpReaderTest, ABitmapLoadsOtherKindsThroughQt) {
    const Bytes file = MakeBmp({4, 3, 32});
    ASSERT_EQ(ReadPlainBmp(file), nullptr);
    TMemoryStream stream;
    stream.Write(file.data(), static_cast<std::int64_t>(file.size()));
    stream.SetPosition(0);
    TBitmap bitmap;
    bitmap.LoadFromStream(stream);
    EXPECT_EQ(bitmap.GetWidth(), 4);
    EXPECT_EQ(bitmap.GetHeight(), 3);
}

// What a bitmap writes is a BMP file that Qt's reader takes as the same image, and that reads
// back into the same pixels and colour table: odd widths show the rows' padding.
TEST(BmpReaderTest, ABitmapWritesFilesThatReadBackTheSame) {
    const BmpShape shapes[] = {{3, 2, 8, 5}, {5, 3, 8}, {1, 1, 24}, {3, -2, 24}, {7, 3, 24}};
    for (const BmpShape& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.Width) + "x" + std::to_string(shape.Height) + "x" +
                     std::to_string(shape.Bits));
        const Bytes file = MakeBmp(shape);
        TMemoryStream in;
        in.Write(file.data(), static_cast<std::int64_t>(file.size()));
        in.SetPosition(0);
        TBitmap bitmap;
        bitmap.LoadFromStream(in);

        TMemoryStream out;
        bitmap.SaveToStream(out);
        const Bytes written(out.Memory(), out.Memory() + out.Size());
        EXPECT_EQ(DecodeImage(written, "BMP"), DecodeImage(file, "BMP"));

        out.SetPosition(0);
        TBitmap again;
        again.LoadFromStream(out);
        ASSERT_NE(again.Pixels(), nullptr);
        EXPECT_EQ(Image(again), Image(bitmap));
        EXPECT_EQ(Image(again).colorTable(), Image(bitmap).colorTable());
        EXPECT_EQ(out.Position(), out.Size()) << "the file header's size covers the whole file";
    }
}

} // namespace
