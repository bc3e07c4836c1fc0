// The JPEG picture class: its stored form, its size before decoding, decoding on the first
// draw, the picture system's registry, and damaged data, which raises the error once and
// never ends the program.
#include "Capture.h"
#include "PeakMemory.h"
#include "platform/Exception.h"
#include "platform/JpegReader.h"
#include "platform/PlatformErrors.h"
#include "platform/TBitmap.h"
#include "platform/TCanvas.h"
#include "platform/TJPEGImage.h"
#include "platform/TMemoryStream.h"
#include "platform/TPicture.h"
#include "platform/TPixels.h"
#include "resources/Artwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Banner() {
    const auto banner = Artwork::HomepageBanner();
    return {banner.begin(), banner.end()};
}

// The class's stored form: a 4-byte little-endian length, then the bytes.
Bytes StoredForm(const Bytes& jpeg) {
    Bytes stored(4 + jpeg.size());
    for (std::size_t i = 0; i < 4; ++i) {
        stored[i] = static_cast<std::uint8_t>(jpeg.size() >> (8 * i));
    }
    std::copy(jpeg.begin(), jpeg.end(), stored.begin() + 4);
    return stored;
}

void Fill(TMemoryStream& stream, const Bytes& bytes) {
    stream.Clear();
    stream.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    stream.SetPosition(0);
}

void Load(TJPEGImage& jpeg, const Bytes& bytes) {
    TMemoryStream stream;
    Fill(stream, StoredForm(bytes));
    jpeg.ReadData(stream);
}

Bytes Written(TJPEGImage& jpeg) {
    TMemoryStream stream;
    jpeg.WriteData(stream);
    return {stream.Memory(), stream.Memory() + stream.Size()};
}

TCapture DrawOnto(TJPEGImage& jpeg, int width, int height) {
    return DrawnOnCanvas(jpeg, width, height, Rgb(255, 0, 255));
}

// The banner as the reader decodes it.
TCapture DecodedBanner() {
    return CaptureOf(*ReadJpeg(Artwork::HomepageBanner()));
}

// Offset of the first byte of the scan data of the first scan, after its SOS header.
std::size_t FirstScanData(const Bytes& jpeg) {
    std::size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF && jpeg[at + 1] != 0xDA) {
        at += 2 + (static_cast<std::size_t>(jpeg[at + 2]) << 8 | jpeg[at + 3]);
    }
    return at + 2 + (static_cast<std::size_t>(jpeg[at + 2]) << 8 | jpeg[at + 3]);
}

} // namespace

TEST(TJPEGImage, ReportsTheBannersSizeBeforeDecodingAndDecodesOnTheFirstDraw) {
    TJPEGImage jpeg;
    Load(jpeg, Banner());
    EXPECT_FALSE(jpeg.Empty());
    EXPECT_EQ(jpeg.Width(), 350);
    EXPECT_EQ(jpeg.Height(), 50);
    EXPECT_FALSE(jpeg.Decoded()) << "loading decodes nothing";

    const TCapture drawn = DrawOnto(jpeg, 350, 50);
    EXPECT_TRUE(jpeg.Decoded());
    EXPECT_EQ(drawn, DecodedBanner());
    EXPECT_EQ(jpeg.Width(), 350);
    EXPECT_EQ(jpeg.Height(), 50);

    TBitmap bitmap;
    bitmap.Assign(&jpeg);
    EXPECT_EQ(bitmap.Width(), 350);
    EXPECT_EQ(bitmap.Height(), 50);
}

TEST(TJPEGImage, TheStoredFormIsWrittenBackByteForByte) {
    TJPEGImage empty;
    EXPECT_TRUE(empty.Empty());
    EXPECT_EQ(empty.Width(), 0);
    EXPECT_EQ(Written(empty), (Bytes{0, 0, 0, 0}));

    TJPEGImage jpeg;
    Load(jpeg, Banner());
    EXPECT_EQ(Written(jpeg), StoredForm(Banner()));
    DrawOnto(jpeg, 350, 50);
    EXPECT_EQ(Written(jpeg), StoredForm(Banner())) << "decoding keeps the bytes";

    // A stored form announcing more bytes than follow is a read error, not a picture.
    const Bytes whole = StoredForm(Banner());
    const Bytes cut(whole.begin(), whole.end() - 10);
    TMemoryStream stream;
    Fill(stream, cut);
    TJPEGImage announced;
    EXPECT_THROW(announced.ReadData(stream), Exception);
}

TEST(TJPEGImage, LoadFromStreamTakesTheBytesFromThePositionOn) {
    Bytes padded{'x', 'y', 'z'};
    const Bytes banner = Banner();
    padded.insert(padded.end(), banner.begin(), banner.end());
    TMemoryStream stream;
    Fill(stream, padded);
    stream.SetPosition(3);
    TJPEGImage jpeg;
    jpeg.LoadFromStream(stream);
    EXPECT_EQ(Written(jpeg), StoredForm(banner));
    EXPECT_EQ(jpeg.Width(), 350);
}

TEST(TJPEGImage, CopiesShareTheBytesAndAreEqual) {
    TJPEGImage jpeg;
    Load(jpeg, Banner());
    TJPEGImage copy;
    copy.Assign(&jpeg);
    EXPECT_TRUE(copy.Equals(&jpeg));
    EXPECT_TRUE(jpeg.Equals(&copy));
    EXPECT_EQ(Written(copy), StoredForm(Banner()));
    TBitmap bitmap;
    EXPECT_FALSE(jpeg.Equals(&bitmap));
    EXPECT_THROW(jpeg.Assign(&bitmap), Exception) << "no JPEG encoder";
}

TEST(TJPEGImage, IsRegisteredUnderItsExtensionsAndClassName) {
    RegisterJPEGImage();
    for (const char* extension : {"jpg", "JPEG", ".jpeg"}) {
        SCOPED_TRACE(extension);
        const auto found = TPicture::FindFileFormat(extension);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->Name, "TJPEGImage");
    }
    int described = 0;
    for (const auto& format : TPicture::FileFormats()) {
        described += format.Description == "JPEG Image File" ? 1 : 0;
    }
    EXPECT_EQ(described, 2);

    TMemoryStream stored;
    const std::string name = "TJPEGImage";
    const auto length = static_cast<std::uint8_t>(name.size());
    stored.Write(&length, 1);
    stored.Write(name.data(), length);
    const Bytes data = StoredForm(Banner());
    stored.Write(data.data(), static_cast<std::int64_t>(data.size()));
    stored.SetPosition(0);
    TPicture picture;
    picture.ReadData(stored);
    ASSERT_NE(dynamic_cast<TJPEGImage*>(picture.Graphic()), nullptr);
    EXPECT_EQ(picture.Width(), 350);

    UnregisterJPEGImage();
    EXPECT_FALSE(TPicture::FindFileFormat("jpg").has_value());
    EXPECT_FALSE(TPicture::FindGraphicClass("TJPEGImage").has_value());
}

// Each damage raises EJpegError (a platform Exception) from the first draw, quietly; later
// draws draw nothing and raise nothing, and other pictures still decode.
TEST(TJPEGImage, DamagedDataRaisesTheErrorOnceAndTheProgramCarriesOn) {
    const Bytes banner = Banner();
    const std::size_t scan = FirstScanData(banner);
    struct Case {
        const char* Name;
        Bytes Data;
        int Width; // as reported before decoding
    };
    Bytes corrupted = banner;
    corrupted[scan + 10] = 0xFF; // a marker where entropy-coded data must be
    corrupted[scan + 11] = 0xD5;
    const std::vector<Case> cases{
        {"cut in the middle", Bytes(banner.begin(), banner.begin() + banner.size() / 2), 350},
        {"cut after the first scan header", Bytes(banner.begin(), banner.begin() + scan), 350},
        {"restart marker inside the scan data", corrupted, 350},
        {"a GIF file", Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, 0},
        {"no bytes at all", Bytes{}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TJPEGImage jpeg;
        Load(jpeg, c.Data);
        EXPECT_EQ(jpeg.Width(), c.Width);
        testing::internal::CaptureStderr();
        try {
            DrawOnto(jpeg, 350, 50);
            ADD_FAILURE() << "no error raised";
        } catch (const EJpegError& error) {
            EXPECT_FALSE(error.message().empty());
        }
        const TCapture again = DrawOnto(jpeg, 350, 50);
        EXPECT_EQ(again.Pixel(10, 10), Rgb(255, 0, 255)) << "nothing drawn";
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
    TJPEGImage good;
    Load(good, banner);
    EXPECT_EQ(DrawOnto(good, 350, 50), DecodedBanner());
}

// A damaged length or a header claiming a gigantic picture costs what the data holds, not what
// it claims: a read error or a decoding error, and the process stays near its size.
TEST(TJPEGImage, HugeClaimsAreRefusedWithoutTheMemoryTheyAskFor) {
    const Bytes banner = Banner();
    TJPEGImage valid;
    Load(valid, banner);
    DrawOnto(valid, 350, 50);
    const long before = PeakMiB();

    TMemoryStream gibibyte;
    const std::uint8_t length[4] = {0x00, 0x00, 0x00, 0x40}; // 1 GiB, then 10 bytes
    gibibyte.Write(length, 4);
    gibibyte.Write(banner.data(), 10);
    gibibyte.SetPosition(0);
    TJPEGImage jpeg;
    Load(jpeg, banner);
    EXPECT_THROW(jpeg.ReadData(gibibyte), EReadError);
    EXPECT_EQ(Written(jpeg), StoredForm(banner)) << "the picture stays as it was";

    Bytes huge = banner;
    std::size_t sof = 2;
    while (banner[sof + 1] != 0xC2) {
        sof += 2 + (static_cast<std::size_t>(banner[sof + 2]) << 8 | banner[sof + 3]);
    }
    huge[sof + 5] = huge[sof + 7] = 0xFF; // 65,500 x 65,500
    huge[sof + 6] = huge[sof + 8] = 0xDC;
    TJPEGImage giant;
    Load(giant, huge);
    EXPECT_EQ(giant.Width(), 65500);
    try {
        DrawOnto(giant, 350, 50);
        ADD_FAILURE() << "no error raised";
    } catch (const EJpegError& error) {
        EXPECT_EQ(error.message(), "JPEG image is too large to decode");
    }
    EXPECT_LT(PeakMiB() - before, 16);
}
