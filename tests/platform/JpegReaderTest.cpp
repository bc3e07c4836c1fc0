// The JPEG reader on our home-page banner, on small fixtures, and on damaged copies: every
// damage must come back as EJpegError, quietly, and leave the reader usable.
#include "platform/JpegReader.h"
#include "Capture.h"
#include "platform/TPixels.h"
#include "resources/Artwork.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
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
    // ZAHLORIN_TEST_DATA_DIR must be defined at build time as the fixtures directory.
    std::ifstream in(std::string(ZAHLORIN_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Offset of the first marker segment of the given kind (0xFFC2 = SOF2, ...) before the first
// scan, or 0 when there is none.
std::size_t FindMarker(const Bytes& jpeg, std::uint8_t kind) {
    std::size_t at = 2; // after SOI
    // Each segment is FF, kind, then a two-byte big-endian length that counts itself but not the
    // marker. The next segment therefore starts at at + 2 + length.
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
        if (jpeg[at + 1] == kind) {
            return at;
        }
        // Scan data is not split into segments, so the walk stops at SOS. Offset 0 holds SOI, so 0
        // is never a real find.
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
    // Captures stderr so that any output the decoder prints on failure makes the test fail.
    testing::internal::CaptureStderr();
    try {
        const auto image = ReadJpeg(jpeg);
        ADD_FAILURE() << "decoded to " << image->Width() << " x " << image->Height();
    } catch (const EJpegError& error) {
        // rfind with position 0 matches only at the start, so this checks a prefix.
        EXPECT_EQ(std::string(error.what()).rfind(expectedStart, 0), 0U) << error.what();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

int Red(std::uint32_t rgb) {
    return static_cast<int>(rgb >> 16 & 0xFF);
}
int Green(std::uint32_t rgb) {
    return static_cast<int>(rgb >> 8 & 0xFF);
}
int Blue(std::uint32_t rgb) {
    return static_cast<int>(rgb & 0xFF);
}
// The weighted grey of a colour, (11 red + 16 green + 5 blue) / 32.
int Grey(std::uint32_t rgb) {
    // Weights of about 0.34, 0.5 and 0.16. White gives (2805 + 4080 + 1275) / 32 = 255.
    return (Red(rgb) * 11 + Green(rgb) * 16 + Blue(rgb) * 5) / 32;
}

} // namespace

TEST(ReadJpeg, DecodesTheProgressiveBanner) {
    const auto pixels = ReadJpeg(Artwork::HomepageBanner());
    ASSERT_EQ(pixels->Width(), 350);
    ASSERT_EQ(pixels->Height(), 50);
    EXPECT_EQ(pixels->Bits(), 32);
    const TCapture banner = CaptureOf(*pixels);
    int bright = 0;
    int dark = 0;
    for (int y = 0; y < banner.Height; ++y) {
        for (int x = 0; x < banner.Width; ++x) {
            std::uint32_t word = 0;
            std::memcpy(&word, pixels->Row(y) + 4 * x, 4);
            // CaptureOf drops alpha, so the raw word is read to check that every pixel is opaque.
            ASSERT_EQ(word >> 24, 255u) << x << ", " << y;
            const std::uint32_t rgb = banner.Pixel(x, y);
            bright += Red(rgb) > 200 && Green(rgb) > 100 ? 1 : 0;
            dark += Red(rgb) + Green(rgb) + Blue(rgb) < 60 ? 1 : 0;
        }
    }
    // Flame-coloured lettering on a dark ground.
    EXPECT_GT(bright, 1000);
    // More than a third of the 17,500 pixels, that is over 5,833.
    EXPECT_GT(dark, 350 * 50 / 3);
}

TEST(ReadJpeg, DecodesGreyscaleBaseline) {
    const TCapture grey = CaptureOf(*ReadJpeg(Fixture("grey-baseline.jpg")));
    ASSERT_EQ(grey.Width, 16);
    ASSERT_EQ(grey.Height, 8);
    // The fixture's column 8 is dark at the top and bright at the bottom. A grey pixel has equal
    // red and blue.
    EXPECT_LT(Grey(grey.Pixel(8, 0)), 60);
    EXPECT_GT(Grey(grey.Pixel(8, 7)), 195);
    EXPECT_EQ(Red(grey.Pixel(3, 4)), Blue(grey.Pixel(3, 4)));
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
             // The 16 code-length counts start at dht + 5, after the marker, length and class/id
             // byte. 255 each claims 4,080 codes, more than the lengths allow.
             for (std::size_t i = 0; i < 16; ++i) {
                 b[dht + 5 + i] = 0xFF;
             }
         },
         "Cannot read the JPEG image: "},
        {"restart marker inside the scan data",
         [](Bytes& b) {
             // 0xFFD3 is a restart marker placed at the file's midpoint.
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
    // Empty input has its own message rather than the common prefix.
    ExpectQuietError({}, "JPEG image has no data");
    ExpectQuietError(Fixture("cmyk.jpg"), "Cannot read the JPEG image: ");
    // After every failure above, the reader still decodes a good file to its full size.
    const auto again = ReadJpeg(banner);
    EXPECT_EQ(again->Width(), 350);
    EXPECT_EQ(again->Height(), 50);
}
