// The direct BMP reader gives exactly what Qt's BMP reader gives for the files it takes; a
// bitmap loads the other kinds through Qt's reader and writes files that Qt's reader takes as
// the same image.
#include "platform/BmpReader.h"
#include "../BmpFiles.h"
#include "platform/TBitmap.h"
#include "platform/TMemoryStream.h"
#include "platform/qt/BitmapImage.h"
#include "platform/qt/ImageDecoding.h"
#include "resources/Artwork.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace BmpFiles;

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
    for (const BmpShape& shape : PlainBmpShapes) {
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

// A bitmap still loads the kinds the direct reader leaves alone, through Qt's reader (the Win32
// backend refuses them).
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

// What a bitmap writes is a BMP file that Qt's reader takes as the same image, and whose
// image reads back the same in Qt: odd widths show the rows' padding.
TEST(BmpReaderTest, ABitmapWritesFilesThatQtReadsAsTheSame) {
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
    }
}

} // namespace
