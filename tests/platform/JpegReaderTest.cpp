// The JPEG reader on our home-page banner, on small fixtures, and on damaged copies: every
// damage must come back as EJpegError, quietly, and leave the reader usable.
#include "platform/JpegReader.h"
#include "platform/qt/BitmapImage.h"
#include "resources/Artwork.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Banner() {
    const auto banner = Artwork::HomepageBanner();
    return {banner.begin(), banner.end()};
}

Bytes Fixture(const std::string& name) {
    std::ifstream in(std::string(ZAHLORIN_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Offset of the first marker segment of the given kind (0xFFC2 = SOF2, ...) before the first
// scan, or 0 when there is none.
std::size_t FindMarker(const Bytes& jpeg, std::uint8_t kind) {
    std::size_t at = 2; // after SOI
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
        if (jpeg[at + 1] == kind) {
            return at;
        }
        if (jpeg[at + 1] == 0xDA) {
            break;
        }
        at += 2 + (static_cast<std::size_t>(jpeg[at + 2]) << 8 | jpeg[at + 3]);
    }
    return 0;
}

// Decodes and expects EJpegError with a message starting as given;
// nothing may reach stderr.
void ExpectQuietError(const Bytes& jpeg, const std::string& expectedStart) {
    testing::internal::CaptureStderr();
    try {
        const QImage image = ImageOf(ReadJpeg(jpeg));
        ADD_FAILURE() << "decoded to " << image.width() << " x " << image.height();
    } catch (const EJpegError& error) {
        EXPECT_EQ(std::string(error.what()).rfind(expectedStart, 0), 0U) << error.what();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace

TEST(ReadJpeg, DecodesTheProgressiveBanner) {
    const QImage banner = ImageOf(ReadJpeg(Artwork::HomepageBanner()));
    ASSERT_EQ(banner.size(), QSize(350, 50));
    EXPECT_EQ(banner.format(), QImage::Format_RGB32);
    int bright = 0;
    int dark = 0;
    for (int y = 0; y < banner.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(banner.constScanLine(y));
        for (int x = 0; x < banner.width(); ++x) {
            ASSERT_EQ(qAlpha(row[x]), 255) << x << ", " << y;
            bright += qRed(row[x]) > 200 && qGreen(row[x]) > 100 ? 1 : 0;
            dark += qRed(row[x]) + qGreen(row[x]) + qBlue(row[x]) < 60 ? 1 : 0;
        }
    }
    // Flame-coloured lettering on a dark ground.
    EXPECT_GT(bright, 1000);
    EXPECT_GT(dark, 350 * 50 / 3);
}

TEST(ReadJpeg, DecodesGreyscaleBaseline) {
    const QImage grey = ImageOf(ReadJpeg(Fixture("grey-baseline.jpg")));
    ASSERT_EQ(grey.size(), QSize(16, 8));
    EXPECT_LT(qGray(grey.pixel(8, 0)), 60);
    EXPECT_GT(qGray(grey.pixel(8, 7)), 195);
    EXPECT_EQ(qRed(grey.pixel(3, 4)), qBlue(grey.pixel(3, 4)));
}

TEST(ReadJpeg, TruncatedBannerRaisesTheError) {
    const Bytes banner = Banner();
    const std::size_t sof = FindMarker(banner, 0xC2);
    ASSERT_NE(sof, 0U) << "banner must be progressive";
    for (const std::size_t length :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, sof, sof + 9, banner.size() / 4,
          banner.size() / 2, banner.size() - 3, banner.size() - 2, banner.size() - 1}) {
        SCOPED_TRACE(testing::Message() << "first " << length << " bytes");
        ExpectQuietError(Bytes(banner.begin(), banner.begin() + static_cast<long>(length)),
                         "Cannot read the JPEG image: ");
    }
}

TEST(ReadJpeg, DamagedDataRaisesTheErrorAndTheReaderCarriesOn) {
    struct Damage {
        const char* name;
        std::function<void(Bytes&)> apply;
        const char* expectedStart;
    };
    const Bytes banner = Banner();
    const std::size_t sof = FindMarker(banner, 0xC2);
    const std::size_t dht = FindMarker(banner, 0xC4);
    ASSERT_NE(sof, 0U);
    ASSERT_NE(dht, 0U);
    // SOF2 segment: FF C2, length(2), precision(1), height(2), width(2), components(1).
    const std::array<Damage, 7> damages{{
        {"no start-of-image marker", [](Bytes& b) { b[1] = 0x00; }, "Cannot read the JPEG image: "},
        {"height zero", [&](Bytes& b) { b[sof + 5] = b[sof + 6] = 0; },
         "Cannot read the JPEG image: "},
        {"precision 13 bits", [&](Bytes& b) { b[sof + 4] = 13; }, "Cannot read the JPEG image: "},
        {"Huffman table with too many codes",
         [&](Bytes& b) {
             for (std::size_t i = 0; i < 16; ++i) {
                 b[dht + 5 + i] = 0xFF;
             }
         },
         "Cannot read the JPEG image: "},
        {"restart marker inside the scan data",
         [](Bytes& b) {
             b[b.size() / 2] = 0xFF;
             b[b.size() / 2 + 1] = 0xD3;
         },
         "Cannot read the JPEG image: "},
        {"65000 x 65000 pixels claimed",
         [&](Bytes& b) { b[sof + 5] = b[sof + 7] = 0xFD, b[sof + 6] = b[sof + 8] = 0xE8; },
         "JPEG image is too large to decode"},
        {"text instead of a picture",
         [](Bytes& b) {
             b.assign({'H', 'a', 'l', 'l', 'o', '\n'});
         },
         "Cannot read the JPEG image: "},
    }};
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        Bytes copy = banner;
        damage.apply(copy);
        ExpectQuietError(copy, damage.expectedStart);
    }
    ExpectQuietError({}, "JPEG image has no data");
    ExpectQuietError(Fixture("cmyk.jpg"), "Cannot read the JPEG image: ");
    EXPECT_EQ(ImageOf(ReadJpeg(banner)).size(), QSize(350, 50));
}
