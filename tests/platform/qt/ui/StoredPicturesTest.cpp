// The design's stored pictures: each banner's stored property names its class, the picture
// system makes that class when the window is created, and nothing is decoded before the
// first paint.

#include "gif/TGIFImage.h"
#include "platform/TJPEGImage.h"
#include "platform/TMemoryStream.h"
#include "platform/TTimer.h"
#include "platform/qt/ControlPeer.h"
#include "resources/Artwork.h"
#include "ui/Unit1.h"

#include <QWidget>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> StoredProperty(TImage& image) {
    TMemoryStream stream;
    image.Picture().WriteData(stream);
    return {stream.Memory(), stream.Memory() + stream.Size()};
}

// A length byte, the class name, the 4-byte little-endian length and the file's bytes.
std::vector<std::uint8_t> ExpectedProperty(const std::string& className, Artwork::Bytes data) {
    std::vector<std::uint8_t> expected{static_cast<std::uint8_t>(className.size())};
    expected.insert(expected.end(), className.begin(), className.end());
    for (int shift = 0; shift < 32; shift += 8) {
        expected.push_back(static_cast<std::uint8_t>(data.size() >> shift));
    }
    expected.insert(expected.end(), data.begin(), data.end());
    return expected;
}

struct StoredCase {
    const char* Image;
    const char* ClassName;
    Artwork::Bytes (*Data)();
    int Width;
    int Height;
};

class StoredPictureTest : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredPictureTest, TheStoredPropertyIsReadBackByItsClassName) {
    const StoredCase& c = GetParam();
    TForm1 form;
    auto* image = dynamic_cast<TImage*>(form.FindComponent(c.Image));
    ASSERT_NE(image, nullptr);
    const std::vector<std::uint8_t> stored = StoredProperty(*image);
    EXPECT_EQ(stored, ExpectedProperty(c.ClassName, c.Data()));

    TMemoryStream stream;
    stream.Write(stored.data(), static_cast<std::int64_t>(stored.size()));
    stream.SetPosition(0);
    TPicture readBack;
    readBack.ReadData(stream);
    ASSERT_NE(readBack.Graphic(), nullptr);
    EXPECT_STREQ(readBack.Graphic()->ClassName(), c.ClassName);
    EXPECT_EQ(readBack.Width(), c.Width);
    EXPECT_EQ(readBack.Height(), c.Height);
    EXPECT_EQ(stream.Position(), stream.Size()) << "the whole property was read";
}

INSTANTIATE_TEST_SUITE_P(
    Banners, StoredPictureTest,
    ::testing::Values(StoredCase{"Image2", "TGIFImage", Artwork::TitleBanner, 400, 60},
                      StoredCase{"Image1", "TJPEGImage", Artwork::HomepageBanner, 350, 50}),
    [](const auto& info) { return std::string(info.param.Image); });

// The title banner reports its size before anything is decoded, decodes on the first paint
// into one frame with one 100 ms delay record, and starts no animation.
TEST(StoredPictures, TheTitleBannerDecodesOnTheFirstPaintIntoOneStillFrame) {
    TForm1 form;
    auto* gif = dynamic_cast<TGIFImage*>(form.Image2->Picture().Graphic());
    ASSERT_NE(gif, nullptr);
    EXPECT_EQ(gif->Width(), 400);
    EXPECT_EQ(gif->Height(), 60);
    EXPECT_EQ(gif->FrameCount(), 0);
    EXPECT_FALSE(gif->HasMainBitmap());
    EXPECT_TRUE(gif->Transparent()) << "the control passes its setting on";

    form.Show();
    Widget(form)->grab();
    EXPECT_EQ(gif->FrameCount(), 1);
    ASSERT_EQ(gif->DelayList().size(), 1U);
    EXPECT_EQ(gif->DelayList()[0].Milliseconds, 100);
    EXPECT_EQ(gif->FrameIntervalMs(), 0);
    EXPECT_FALSE(gif->Timer()->Active());
    EXPECT_EQ(form.Image2->Width(), 400);
    EXPECT_EQ(form.Image2->Height(), 60);
}

TEST(StoredPictures, TheHomepageBannerDecodesOnTheFirstPaint) {
    TForm1 form;
    auto* jpeg = dynamic_cast<TJPEGImage*>(form.Image1->Picture().Graphic());
    ASSERT_NE(jpeg, nullptr);
    EXPECT_FALSE(jpeg->Decoded());
    EXPECT_EQ(form.Image1->Width(), 350) << "sized to the picture";
    EXPECT_EQ(form.Image1->Height(), 50);
    form.Show();
    Widget(form)->grab();
    EXPECT_TRUE(jpeg->Decoded());
}

// Each picture button carries its own glyph: 40 pixels wide for a table, 55 for a limit.
TEST(StoredPictures, TheButtonGlyphsComeFromTheArtwork) {
    TForm1 form;
    struct Case {
        TSpeedButton* Button;
        int Width;
    };
    for (const Case& c :
         {Case{form.SpeedButton1, 40}, Case{form.SpeedButton5, 40}, Case{form.SpeedButton8, 40},
          Case{form.SpeedButton9, 55}, Case{form.SpeedButton10, 55}}) {
        SCOPED_TRACE(c.Button->Name());
        EXPECT_EQ(c.Button->Glyph().Width(), c.Width);
        EXPECT_EQ(c.Button->Glyph().Height(), 30);
        EXPECT_EQ(c.Button->Glyph().BitsPerPixel(), 32) << "24-bit BMP, held as RGB32";
    }
}

} // namespace
