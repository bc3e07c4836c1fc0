// The direct BMP reader: what it reads and how (the colours the file says, shared colour
// tables, a file's memory taken over), and every other file, or one whose parts do not fit,
// left to the backend's reader.
#include "platform/BmpReader.h"
#include "BmpFiles.h"
#include "Capture.h"
#include "platform/ByteOrder.h"
#include "platform/TBitmap.h"
#include "platform/TMemoryStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace BmpFiles;

// The pixels' bytes row by row, top row first, without the rows' padding.
Bytes Indexes(const TPixels& pixels) {
    Bytes bytes;
    const auto rowBytes = static_cast<std::size_t>(pixels.Width() * pixels.Bits() / 8);
    for (int y = 0; y < pixels.Height(); ++y) {
        bytes.insert(bytes.end(), pixels.Row(y), pixels.Row(y) + rowBytes);
    }
    return bytes;
}

// The colours a file made by MakeBmp holds, worked out from the pattern it was made with.
TCapture ColoursOf(const BmpShape& shape) {
    const int rows = shape.Height < 0 ? -shape.Height : shape.Height;
    const int colours = shape.Bits == 8 ? (shape.ColoursUsed ? int(shape.ColoursUsed) : 256) : 0;
    const auto stored = [&](int row, int at) {
        const int value = 31 * row + 17 * at + 5;
        return colours ? value % colours : value % 256;
    };
    TCapture capture{shape.Width, rows, {}};
    for (int y = 0; y < rows; ++y) {
        const int row = shape.Height < 0 ? y : rows - 1 - y; // the file's row
        for (int x = 0; x < shape.Width; ++x) {
            if (shape.Bits == 8) {
                const int i = stored(row, x);
                capture.Colours.push_back(Rgb((i * 7) % 256, 255 - i, i));
            } else {
                capture.Colours.push_back(
                    Rgb(stored(row, 3 * x + 2), stored(row, 3 * x + 1), stored(row, 3 * x)));
            }
        }
    }
    return capture;
}

TEST(BmpReaderTest, ReadsThePlainKindsAsTheFileSays) {
    for (const BmpShape& shape : PlainBmpShapes) {
        SCOPED_TRACE(std::to_string(shape.Width) + "x" + std::to_string(shape.Height) + "x" +
                     std::to_string(shape.Bits) + " colours " + std::to_string(shape.ColoursUsed));
        const auto pixels = ReadPlainBmp(MakeBmp(shape));
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(pixels->Bits(), shape.Bits == 8 ? 8 : 32);
        EXPECT_EQ(CaptureOf(*pixels), ColoursOf(shape));
    }
}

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
            const auto copied = ReadPlainBmp(file);
            ASSERT_NE(copied, nullptr);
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
                EXPECT_EQ(Indexes(*adopted), Indexes(*copied));
                EXPECT_EQ(adopted->ColorTable(), copied->ColorTable());
            }
        }
    }
}

TEST(BmpReaderTest, LeavesOtherFilesToTheBackendsReader) {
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

// What a bitmap writes reads back into the same pixels and colour table: odd widths show the
// rows' padding.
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
        out.SetPosition(0);
        TBitmap again;
        again.LoadFromStream(out);
        ASSERT_NE(again.Pixels(), nullptr);
        ASSERT_NE(bitmap.Pixels(), nullptr);
        EXPECT_EQ(again.Pixels()->Bits(), bitmap.Pixels()->Bits());
        EXPECT_EQ(Indexes(*again.Pixels()), Indexes(*bitmap.Pixels()));
        EXPECT_EQ(again.Pixels()->ColorTable(), bitmap.Pixels()->ColorTable());
        EXPECT_EQ(CaptureOf(*again.Pixels()), CaptureOf(*bitmap.Pixels()));
        EXPECT_EQ(out.Position(), out.Size()) << "the file header's size covers the whole file";
    }
}

} // namespace
