// The decoder on small hand-made files: its error table, the tolerances, interlacing,
// the BMP image it makes for each frame, colour tables, delays and extensions, and images
// of strings of every length made by a plain LZW encoder.

#include "FailingAllocations.h"
#include "GifTestSupport.h"
#include "gif/TGIFDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <new>

namespace {

// Header, logical screen and a 2-entry global table, used by most fixtures.
const TBytes Screen = {
    'G',  'I',  'F',  '8',  '9', 'a', // signature and version
    0x02, 0x00, 0x02, 0x00,           // logical screen 2 x 2
    0x80,                             // flags: global colour table of 2^(0+1) entries
    0x00, 0x00,                       // background colour index, pixel aspect ratio
    0x00, 0x00, 0x00,                 // entry 0: black
    0xFF, 0xFF, 0xFF,                 // entry 1: white
};

// An image descriptor for a W x 1 image at 0, 0 without local table, not interlaced.
TBytes Image(int Width, int Height = 1) {
    return {0x2C, // image separator
            0x00,
            0x00,
            0x00,
            0x00, // left, top
            static_cast<std::uint8_t>(Width),
            static_cast<std::uint8_t>(Width >> 8),
            static_cast<std::uint8_t>(Height),
            static_cast<std::uint8_t>(Height >> 8),
            0x00}; // flags
}

const TBytes TrailerByte = {0x3B};

// Minimum code size 2 gives clear code 4, end code 5 and 3-bit codes at first.
constexpr int Clear = 4;
constexpr int End = 5;

std::optional<std::string> DecodeBytes(const TBytes& Bytes) {
    return Decode(*LoadGIF(Bytes));
}

struct TErrorCase {
    const char* Name;
    TBytes Bytes;
    const char* Text;
};

std::vector<TErrorCase> ErrorCases() {
    return {
        {"MissingColorTable",
         Concat({{'G', 'I', 'F', '8', '9', 'a', // signature
                  0x01, 0x00, 0x01, 0x00,       // logical screen 1 x 1
                  0x00,                         // flags: no global colour table
                  0x00, 0x00},                  // background index, aspect ratio
                 {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, // image 1 x 1 ...
                  0x80,                         // ... with a local table of 2 entries
                  0, 0, 0, 255, 255, 255},      // local table
                 GifBytes::CodedImageData(2, {{Clear, 3}, {1, 3}, {End, 3}}),
                 TrailerByte}),
         "Missing color table"},
        {"ZeroLengthWhileCodeNeedsBits",
         // 2 x 1 image: clear code and one pixel, then the data ends with a row half full.
         Concat({Screen, Image(2), GifBytes::CodedImageData(2, {{Clear, 3}, {1, 3}}), TrailerByte}),
         "No data"},
        {"EndInsideScreenDescriptor", TBytes(Screen.begin(), Screen.begin() + 9), "Unexpected EOF"},
        {"EndInsideGlobalTable", TBytes(Screen.begin(), Screen.end() - 2), "Unexpected EOF"},
        {"EndInsideExtension",
         Concat({Screen, {0x21, 0xFE, 0x05, 'a', 'b'}}), // comment announces 5 bytes, has 2
         "Unexpected EOF"},
        {"EndInsideImageDescriptor", Concat({Screen, {0x2C, 0, 0, 0, 0, 1}}), "Unexpected EOF"},
        {"EndInsideImageData",
         Concat({Screen, Image(2), {0x02, 0x03, 0x04, 0x09}}), // sub-block of 9 with 2 bytes
         "Unexpected EOF"},
        {"CodeSize1",
         Concat({Screen, Image(1), GifBytes::CodedImageData(1, {{2, 2}, {1, 2}, {3, 2}}),
                 TrailerByte}),
         "Bad code size"},
        {"CodeSize10",
         Concat({Screen, Image(1), GifBytes::CodedImageData(10, {{1024, 11}, {1, 11}, {1025, 11}}),
                 TrailerByte}),
         "Bad code size"},
        {"ClearThenEnd",
         Concat(
             {Screen, Image(1), GifBytes::CodedImageData(2, {{Clear, 3}, {End, 3}}), TrailerByte}),
         "Bad code"},
        {"CodeAboveNextCode",
         // After clear and one pixel the next free entry is 6; code 7 is not in the table.
         Concat({Screen, Image(2, 2), GifBytes::CodedImageData(2, {{Clear, 3}, {1, 3}, {7, 3}}),
                 TrailerByte}),
         "Bad code"},
        {"WidthZero",
         Concat({Screen, Image(0, 1), GifBytes::CodedImageData(2, {{Clear, 3}, {End, 3}}),
                 TrailerByte}),
         "Bad bitmap"},
        {"HeightZero",
         Concat({Screen, Image(1, 0), GifBytes::CodedImageData(2, {{Clear, 3}, {End, 3}}),
                 TrailerByte}),
         "Bad bitmap"},
        {"TooLarge",
         // 4097 x 4096: 4100-byte rows take more than the 16 MiB allowed for one frame.
         Concat({Screen, Image(4097, 4096), GifBytes::CodedImageData(2, {{End, 3}}), TrailerByte}),
         "Bad bitmap"},
    };
}

void PrintTo(const TErrorCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class DecoderErrors : public ::testing::TestWithParam<TErrorCase> {};

TEST_P(DecoderErrors, RaiseTheirText) {
    EXPECT_EQ(DecodeBytes(GetParam().Bytes), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DecoderErrors, ::testing::ValuesIn(ErrorCases()),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(DecoderErrors, NoStreamRaisesFileNotFound) {
    TGIFImage GIF;
    EXPECT_EQ(Decode(GIF), "GIF file not found");
}

TEST(DecoderErrors, SignatureMustBeGIFCaseIncluded) {
    for (const char* Signature : {"gif89a", "GIf89a", "PNG89a"}) {
        SCOPED_TRACE(Signature);
        TBytes Bytes = Screen;
        std::memcpy(Bytes.data(), Signature, 6);
        try {
            LoadGIF(Bytes);
            ADD_FAILURE() << "loaded";
        } catch (const EGifException& E) {
            EXPECT_EQ(E.message(), "Not a GIF file");
        }
    }
    for (const char* Signature : {"GIF87a", "GIF89a", "GIFxyz"}) {
        SCOPED_TRACE(Signature);
        TBytes Bytes =
            Concat({Screen, Image(1), GifBytes::CodedImageData(2, {{Clear, 3}, {1, 3}, {End, 3}}),
                    TrailerByte});
        std::memcpy(Bytes.data(), Signature, 6);
        EXPECT_FALSE(DecodeBytes(Bytes));
    }
}

// Codes {code, width} that fill the table from a clear code to entry 4095, the widths
// following the decoder's rule (one bit more once the next free entry reaches 2^width).
std::vector<std::pair<int, int>> CodesFillingTheTable() {
    std::vector<std::pair<int, int>> Codes = {{Clear, 3}, {1, 3}};
    int Width = 3;
    int Next = 6;
    while (Next < 4096) {
        if (Next == 1 << Width && Width < 12)
            ++Width; // widened after the entry that reached 2^width
        Codes.emplace_back(1, Width);
        ++Next;
    }
    if (Next == 1 << Width && Width < 12)
        ++Width;
    return Codes;
}

// One column of Height pixels coded as Codes (2-bit pixels).
TBytes OneColumnImage(const std::vector<std::pair<int, int>>& Codes, int Height) {
    // The data as one stream of codes; CodedImageData takes an initializer list, so pack here.
    TBytes Packed;
    std::uint64_t Bits = 0;
    int Count = 0;
    for (const auto& [Code, Width] : Codes) {
        Bits |= static_cast<std::uint64_t>(Code) << Count;
        for (Count += Width; Count >= 8; Count -= 8, Bits >>= 8)
            Packed.push_back(static_cast<std::uint8_t>(Bits));
    }
    if (Count > 0)
        Packed.push_back(static_cast<std::uint8_t>(Bits));
    TBytes Data = {2};
    for (std::size_t i = 0; i < Packed.size(); i += 255) {
        const std::size_t N = std::min<std::size_t>(255, Packed.size() - i);
        Data.push_back(static_cast<std::uint8_t>(N));
        Data.insert(Data.end(), Packed.begin() + static_cast<std::ptrdiff_t>(i),
                    Packed.begin() + static_cast<std::ptrdiff_t>(i + N));
    }
    Data.push_back(0);
    return Concat({Screen, Image(1, Height), Data, TrailerByte});
}

TBytes FullTableThen(int LastCode) {
    std::vector<std::pair<int, int>> Codes = CodesFillingTheTable();
    Codes.emplace_back(LastCode, 12);
    if (LastCode == Clear) { // a clear code and one more pixel, then the end
        Codes.emplace_back(1, 3);
        Codes.emplace_back(End, 3);
    }
    // Tall enough for every pixel.
    return OneColumnImage(Codes, 65535);
}

TEST(DecoderErrors, FullTableMustBeFollowedByClearCode) {
    EXPECT_EQ(DecodeBytes(FullTableThen(1)), "Bad bit size");
    EXPECT_EQ(DecodeBytes(FullTableThen(End)), "Bad bit size");
    EXPECT_FALSE(DecodeBytes(FullTableThen(Clear)));
}

// The code that makes entry 4095 may be that entry (the code before it and its first pixel):
// its string still comes out whole once the table is full.
TEST(Decoder, CodeThatMakesTheLastEntryIsThatEntry) {
    std::vector<std::pair<int, int>> Codes = CodesFillingTheTable();
    Codes.pop_back(); // entries up to 4094
    for (const auto& Code : {std::pair{4095, 12}, {Clear, 12}, {1, 3}, {End, 3}})
        Codes.push_back(Code);
    // 1, then 4089 codes of 1 making entries 6 to 4094, then "1 1" and 1 after the clear code.
    constexpr int Pixels = 1 + 4089 + 2 + 1;
    auto GIF = LoadGIF(OneColumnImage(Codes, Pixels));
    ASSERT_EQ(Decode(*GIF), std::nullopt);
    EXPECT_EQ(FrameIndices(*GIF->Frame(0)), TBytes(Pixels, 1));
}

TEST(Decoder, CodeSizes2And9AreAccepted) {
    auto Small = LoadGIF(
        Concat({Screen, Image(2),
                GifBytes::CodedImageData(2, {{Clear, 3}, {1, 3}, {0, 3}, {End, 3}}), TrailerByte}));
    ASSERT_FALSE(Decode(*Small));
    EXPECT_EQ(FrameIndices(*Small->Frame(0)), (TBytes{1, 0}));
    // With 9 bits a code below the clear code stands for the pixel of its low 8 bits.
    auto Wide = LoadGIF(Concat(
        {Screen, Image(2),
         GifBytes::CodedImageData(9, {{512, 10}, {0x101, 10}, {7, 10}, {513, 10}}), TrailerByte}));
    ASSERT_FALSE(Decode(*Wide));
    EXPECT_EQ(FrameIndices(*Wide->Frame(0)), (TBytes{1, 7}));
}

// Codes 6 and 7 are strings in an image of code size 2 and single pixels in one of size 3,
// whatever images came before.
TEST(Decoder, ImagesOfOtherCodeSizesKeepTheirSinglePixelCodes) {
    auto GIF = LoadGIF(Concat(
        {Screen, Image(1), GifBytes::CodedImageData(3, {{8, 4}, {1, 4}, {9, 4}}), Image(4),
         GifBytes::CodedImageData(2, {{Clear, 3}, {1, 3}, {1, 3}, {6, 3}, {End, 4}}), Image(2),
         GifBytes::CodedImageData(3, {{8, 4}, {6, 4}, {7, 4}, {9, 4}}), TrailerByte}));
    ASSERT_FALSE(Decode(*GIF));
    ASSERT_EQ(GIF->FrameCount(), 3);
    EXPECT_EQ(FrameIndices(*GIF->Frame(1)), (TBytes{1, 1, 1, 1}));
    EXPECT_EQ(FrameIndices(*GIF->Frame(2)), (TBytes{6, 7}));
}

struct TPixelCase {
    const char* Name;
    TBytes Bytes;
    TBytes Indices; // of the first frame, top row first
};

std::vector<TPixelCase> PixelCases() {
    return {
        {"CodeEqualToNextCodeIsTheEntryBeingMade",
         // clear, 1, then 6 = the entry not yet made: 1 followed by 1.
         Concat({Screen, Image(3),
                 GifBytes::CodedImageData(2, {{Clear, 3}, {1, 3}, {6, 3}, {End, 3}}), TrailerByte}),
         {1, 1, 1}},
        {"FirstCodeNotClear",
         Concat({Screen, Image(2), GifBytes::CodedImageData(2, {{1, 3}, {0, 3}, {End, 3}}),
                 TrailerByte}),
         {1, 0}},
        {"CodeAfterClearNotInTableIsPixel0",
         Concat({Screen, Image(2),
                 GifBytes::CodedImageData(2, {{Clear, 3}, {7, 3}, {1, 3}, {End, 3}}), TrailerByte}),
         {0, 1}},
        {"EndCodeBeforeRowsCompleteLeavesIndex0",
         // 3 x 2 image given 4 pixels: the second row stays 0, its first pixel included.
         Concat(
             {Screen, Image(3, 2),
              GifBytes::CodedImageData(2, {{Clear, 3}, {1, 3}, {1, 3}, {1, 3}, {1, 4}, {End, 4}}),
              TrailerByte}),
         {1, 1, 1, 0, 0, 0}}, // codes widen to 4 bits once entry 7 is made
        {"RowsBeyondTheImageAreDropped",
         Concat({Screen, Image(1),
                 GifBytes::CodedImageData(2, {{Clear, 3}, {1, 3}, {0, 3}, {1, 3}, {End, 4}}),
                 TrailerByte}),
         {1}},
        {"BadCodeAfterTheLastRowIsNotRead",
         // 7 is above the next free entry; it comes after the image's only pixel.
         Concat({Screen, Image(1),
                 GifBytes::CodedImageData(2, {{Clear, 3}, {1, 3}, {7, 3}, {End, 3}}), TrailerByte}),
         {1}},
        {"DataEndingAfterTheLastRow",
         // No end code, no zero length byte, no trailer: the data just ends.
         Concat({Screen, Image(1), GifBytes::CodedImageData(2, {{Clear, 3}, {1, 3}}, false)}),
         {1}},
        {"MissingEndCodeWhenImageIsFull",
         Concat({Screen, Image(2), GifBytes::CodedImageData(2, {{Clear, 3}, {1, 3}, {0, 3}}),
                 TrailerByte}),
         {1, 0}},
        {"SubBlocksAfterEndCodeAreSkipped",
         Concat({Screen,
                 Image(1),
                 {0x02,                   // minimum code size
                  0x01, 0x4C,             // clear, 1 (and the end code's first bits)
                  0x01, 0x01,             // the end code's last bit
                  0x03, 0x2C, 0x3B, 0x21, // a sub-block of bytes that look like introducers
                  0x00},                  // end of the image data
                 TrailerByte}),
         {1}},
    };
}

void PrintTo(const TPixelCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class DecoderPixels : public ::testing::TestWithParam<TPixelCase> {};

TEST_P(DecoderPixels, GiveTheseIndices) {
    auto GIF = LoadGIF(GetParam().Bytes);
    ASSERT_EQ(Decode(*GIF), std::nullopt);
    ASSERT_EQ(GIF->FrameCount(), 1);
    EXPECT_EQ(FrameIndices(*GIF->Frame(0)), GetParam().Indices);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DecoderPixels, ::testing::ValuesIn(PixelCases()),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A plain LZW encoder (table kept in a map, a clear code once entry 4095 is made), so that
// the codes below are strings of every length, not single pixels alone.
std::vector<std::pair<int, int>> LzwCodes(const TBytes& Pixels, int MinCodeSize) {
    const int Clear = 1 << MinCodeSize;
    const int End = Clear + 1;
    std::map<int, int> Table; // prefix code << 8 | pixel -> code
    int Next = End + 1;
    int Size = MinCodeSize + 1;
    std::vector<std::pair<int, int>> Codes = {{Clear, Size}};
    auto Emit = [&](int Code) {
        Codes.push_back({Code, Size});
        if (Next >= 1 << Size && Size < 12)
            ++Size;
    };
    int Prefix = Pixels.at(0);
    for (std::size_t I = 1; I < Pixels.size(); ++I) {
        const int Key = Prefix << 8 | Pixels[I];
        if (const auto Found = Table.find(Key); Found != Table.end()) {
            Prefix = Found->second;
            continue;
        }
        Emit(Prefix);
        if (Next == 4096) {
            Codes.push_back({Clear, Size});
            Table.clear();
            Next = End + 1;
            Size = MinCodeSize + 1;
        } else {
            Table[Key] = Next++;
        }
        Prefix = Pixels[I];
    }
    Emit(Prefix);
    Codes.push_back({End, Size});
    return Codes;
}

// Bands of noise (mostly single-pixel codes), of short runs and of a repeating pattern
// (long strings), so that a large image changes between the loop's paths for single pixels.
TBytes MixedPixels(int Count) {
    TBytes Pixels(static_cast<std::size_t>(Count));
    std::uint32_t Seed = 12345;
    auto Random = [&Seed]() {
        Seed = Seed * 1103515245u + 12345u;
        return Seed >> 16;
    };
    for (int I = 0; I < Count;) {
        const int Band = std::min(Count - I, 5000 + static_cast<int>(Random() % 20000));
        const unsigned Kind = Random() % 3;
        for (int J = 0; J < Band; ++J, ++I)
            Pixels[static_cast<std::size_t>(I)] = static_cast<std::uint8_t>(
                Kind == 0   ? Random()
                : Kind == 1 ? (J / (1 + static_cast<int>(Random() % 4))) * 7
                            : (J % 37) * 5);
    }
    return Pixels;
}

struct TRoundTrip {
    int Width;
    int Height;
};

class EncodedStrings : public ::testing::TestWithParam<TRoundTrip> {};

// Small and large images (the loop picks its paths by size), rows of one and two pixels
// (nearly every string runs across row ends) and odd widths.
TEST_P(EncodedStrings, DecodeToThePixelsEncoded) {
    const auto [Width, Height] = GetParam();
    const TBytes Pixels = MixedPixels(Width * Height);
    const TBytes File = Concat({GifBytes::Header(Width, Height, 0x87), GifBytes::ColorTable(256),
                                GifBytes::ImageDescriptor(Width, Height, 0),
                                GifBytes::CodedImageData(8, LzwCodes(Pixels, 8)), TrailerByte});
    auto GIF = LoadGIF(File);
    ASSERT_EQ(Decode(*GIF), std::nullopt);
    ASSERT_EQ(GIF->FrameCount(), 1);
    EXPECT_EQ(FrameIndices(*GIF->Frame(0)), Pixels);
}

INSTANTIATE_TEST_SUITE_P(Sizes, EncodedStrings,
                         ::testing::Values(TRoundTrip{160, 120}, TRoundTrip{301, 400},
                                           TRoundTrip{1, 30000}, TRoundTrip{2, 40000},
                                           TRoundTrip{7, 20000}, TRoundTrip{2000, 40}),
                         [](const auto& Info) {
                             return std::to_string(Info.param.Width) + "x" +
                                    std::to_string(Info.param.Height);
                         });

// Rows of an interlaced image of height H in the order they come in the file.
std::vector<int> InterlacedOrder(int Height) {
    std::vector<int> Order;
    for (const auto& [First, Step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (int Row = First; Row < Height; Row += Step)
            Order.push_back(Row);
    return Order;
}

class Interlaced : public ::testing::TestWithParam<int> {};

TEST_P(Interlaced, EveryRowLandsInItsPlace) {
    const int Height = GetParam();
    constexpr int Width = 3;
    TBytes FilePixels;
    for (int Row : InterlacedOrder(Height))
        FilePixels.insert(FilePixels.end(), Width, static_cast<std::uint8_t>(Row + 1));
    auto GIF = LoadGIF(SimpleGIF(Width, Height, FilePixels, 0x40));
    ASSERT_FALSE(Decode(*GIF));
    TBytes Expected;
    for (int Row = 0; Row < Height; ++Row)
        Expected.insert(Expected.end(), Width, static_cast<std::uint8_t>(Row + 1));
    EXPECT_EQ(FrameIndices(*GIF->Frame(0)), Expected);
}

INSTANTIATE_TEST_SUITE_P(Heights, Interlaced, ::testing::Values(1, 2, 3, 4, 5, 9, 17));

// Data that ends early leaves index 0 in every row it did not complete, the half-filled one
// included, whichever pass it ends in; the rows it completed keep their pixels. A full image
// of index 7 comes first, so that the cut image's memory, which its BMP image reuses, holds
// no zeros of its own.
TEST(InterlacedCut, RowsNotCompletedAreZero) {
    constexpr int Width = 3;
    constexpr int Height = 17;
    const std::vector<int> Order = InterlacedOrder(Height);
    for (int Done : {0, 1, 3, 5, 9, 16}) {
        TBytes FilePixels;
        for (int I = 0; I < Done; ++I)
            FilePixels.insert(FilePixels.end(), Width, static_cast<std::uint8_t>(Order[I] + 1));
        FilePixels.push_back(99); // the start of one more row
        auto GIF = LoadGIF(Concat({GifBytes::Header(Width, Height, 0x87), GifBytes::ColorTable(256),
                                   GifBytes::ImageDescriptor(Width, Height, 0),
                                   GifBytes::LiteralImageData(TBytes(Width * Height, 7), 8),
                                   GifBytes::ImageDescriptor(Width, Height, 0x40),
                                   GifBytes::LiteralImageData(FilePixels, 8), TrailerByte}));
        ASSERT_FALSE(Decode(*GIF)) << Done;
        ASSERT_EQ(GIF->FrameCount(), 2);
        TBytes Expected(Width * Height, 0);
        for (int I = 0; I < Done; ++I)
            std::fill_n(Expected.begin() + Order[I] * Width, Width,
                        static_cast<std::uint8_t>(Order[I] + 1));
        EXPECT_EQ(FrameIndices(*GIF->Frame(1)), Expected) << Done << " rows complete";
    }
}

std::uint32_t U32At(const TMemoryStream& S, int Offset) {
    std::uint32_t V = 0;
    std::memcpy(&V, S.Memory() + Offset, 4);
    return V;
}

std::uint16_t U16At(const TMemoryStream& S, int Offset) {
    std::uint16_t V = 0;
    std::memcpy(&V, S.Memory() + Offset, 2);
    return V;
}

// The BMP images the decoder hands over (from the stream's position on), copied as they come.
class TBitmapImages final : public TGIFFrameSink {
public:
    std::vector<TMemoryStream> Images;
    void FrameDecoded(TMemoryStream& BitmapImage) override {
        Images.emplace_back().Write(BitmapImage.Memory() + BitmapImage.Position(),
                                    BitmapImage.Size() - BitmapImage.Position());
    }
    void DelayRead(TDelay) override {}
};

TMemoryStream BitmapImageOf(const TBytes& File) {
    TGIFDecoder Decoder;
    TBitmapImages Sink;
    Decoder.DecodeGIF(File, Sink);
    EXPECT_EQ(Sink.Images.size(), 1u);
    return Sink.Images.empty() ? TMemoryStream() : std::move(Sink.Images.front());
}

// One file of frames of many sizes in turn: small ones (decoded whole, then copied into their
// rows), among them one at the largest size decoded so and narrow ones of 1 to 9 pixels whose
// strings run across many rows, and larger ones decoded row by row, so that the frames
// switch between the two ways and the BMP image's memory goes from one to the other (the
// limit is on the BMP rows: a column of 8192 rows of 1 pixel is decoded whole, one of 8193
// row by row). Each
// BMP image must be exactly its header, table and rows: its size, every pixel bottom row
// first and zeros in every row's padding.
TEST(FramesOfManySizes, EachBitmapImageHoldsItsPixelsAlone) {
    const std::vector<TRoundTrip> Sizes = {{5, 28},   {333, 16},  {8, 4096}, {3, 7},     {8, 4097},
                                           {1, 300},  {181, 181}, {2, 9},    {200, 200}, {9, 70},
                                           {6, 5462}, {7, 13},    {1, 8192}, {1, 8193},  {4, 1}};
    std::vector<TBytes> Pixels;
    TBytes File = Concat({GifBytes::Header(400, 4097, 0x87), GifBytes::ColorTable(256)});
    for (std::size_t I = 0; I < Sizes.size(); ++I) {
        const auto [Width, Height] = Sizes[I];
        TBytes Frame = MixedPixels(Width * Height + static_cast<int>(I));
        Frame.erase(Frame.begin(), Frame.begin() + static_cast<std::ptrdiff_t>(I));
        File = Concat({File, GifBytes::ImageDescriptor(Width, Height, 0),
                       GifBytes::CodedImageData(8, LzwCodes(Frame, 8))});
        Pixels.push_back(std::move(Frame));
    }
    File = Concat({File, TrailerByte});
    TGIFDecoder Decoder;
    TBitmapImages Sink;
    Decoder.DecodeGIF(File, Sink);
    ASSERT_EQ(Sink.Images.size(), Sizes.size());
    for (std::size_t I = 0; I < Sizes.size(); ++I) {
        const auto [Width, Height] = Sizes[I];
        const int Stride = (Width + 3) & ~3;
        TBytes Expected(static_cast<std::size_t>(Stride * Height), 0);
        for (int Row = 0; Row < Height; ++Row)
            std::copy_n(Pixels[I].begin() + Row * Width, Width,
                        Expected.begin() + (Height - 1 - Row) * Stride);
        const TMemoryStream& Bmp = Sink.Images[I];
        ASSERT_EQ(Bmp.Size(), 1078 + Stride * Height) << Width << "x" << Height;
        EXPECT_EQ(U32At(Bmp, 2), static_cast<std::uint32_t>(Bmp.Size()));
        EXPECT_EQ(TBytes(Bmp.Memory() + 1078, Bmp.Memory() + Bmp.Size()), Expected)
            << Width << "x" << Height;
    }
}

// Data that ends in the middle of a row leaves the rows it completed and index 0 in all the
// others, also in an image decoded whole, whose pixels go through a run after its rows. A
// full image of index 7 comes first, so that the memory holds no zeros of its own.
TEST(FramesOfManySizes, CutImageKeepsItsCompletedRows) {
    for (const auto [Width, Height] : {TRoundTrip{5, 9}, TRoundTrip{1, 40}, TRoundTrip{64, 3}}) {
        for (const int Done : {0, 1, Height - 1}) {
            TBytes FilePixels(static_cast<std::size_t>(Done * Width));
            for (std::size_t I = 0; I < FilePixels.size(); ++I)
                FilePixels[I] = static_cast<std::uint8_t>(1 + I % 5);
            FilePixels.push_back(99); // the start of one more row, or a whole row of width 1
            auto GIF =
                LoadGIF(Concat({GifBytes::Header(Width, Height, 0x87), GifBytes::ColorTable(256),
                                GifBytes::ImageDescriptor(Width, Height, 0),
                                GifBytes::LiteralImageData(TBytes(Width * Height, 7), 8),
                                GifBytes::ImageDescriptor(Width, Height, 0),
                                GifBytes::LiteralImageData(FilePixels, 8), TrailerByte}));
            ASSERT_FALSE(Decode(*GIF));
            ASSERT_EQ(GIF->FrameCount(), 2);
            TBytes Expected(static_cast<std::size_t>(Width * Height), 0);
            const std::size_t Kept = Width == 1 ? FilePixels.size() : FilePixels.size() - 1;
            std::copy_n(FilePixels.begin(), Kept, Expected.begin());
            EXPECT_EQ(FrameIndices(*GIF->Frame(1)), Expected)
                << Width << "x" << Height << ", " << Done << " rows complete";
        }
    }
}

TEST(BitmapImage, HeaderFieldsAndBottomUpRows) {
    // 3 x 2 image: top row 1 2 3, bottom row 4 5 6; table entry i = (i, 2i, 3i).
    const TMemoryStream Bmp = BitmapImageOf(SimpleGIF(3, 2, {1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(Bmp.Size(), 1078 + 4 * 2);
    EXPECT_EQ(std::memcmp(Bmp.Memory(), "BM", 2), 0);
    EXPECT_EQ(U32At(Bmp, 2), 1078u + 8u); // file size
    EXPECT_EQ(U32At(Bmp, 6), 0u);         // two reserved words
    EXPECT_EQ(U32At(Bmp, 10), 1078u);     // offset of the pixel rows
    EXPECT_EQ(U32At(Bmp, 14), 40u);       // info header size
    EXPECT_EQ(U32At(Bmp, 18), 3u);        // width
    EXPECT_EQ(U32At(Bmp, 22), 2u);        // height, positive: bottom row first
    EXPECT_EQ(U16At(Bmp, 26), 1u);        // planes
    EXPECT_EQ(U16At(Bmp, 28), 8u);        // bits per pixel
    EXPECT_EQ(U32At(Bmp, 30), 0u);        // compression
    EXPECT_EQ(U32At(Bmp, 34), 0u);        // image size
    EXPECT_EQ(U32At(Bmp, 38), 143u);      // horizontal resolution
    EXPECT_EQ(U32At(Bmp, 42), 143u);      // vertical resolution
    EXPECT_EQ(U32At(Bmp, 46), 0u);        // colours used
    EXPECT_EQ(U32At(Bmp, 50), 0u);        // important colours
    // Entry 5 as blue, green, red, 0.
    EXPECT_EQ(U32At(Bmp, 54 + 5 * 4), 0x00050A0Fu);
    const std::uint8_t* Rows = Bmp.Memory() + 1078;
    EXPECT_EQ(TBytes(Rows, Rows + 8), (TBytes{4, 5, 6, 0, 1, 2, 3, 0}));
}

TEST(BitmapImage, OddWidthRowsArePaddedWithZeros) {
    TBytes Pixels(401 * 2, 1);
    const TMemoryStream Bmp = BitmapImageOf(SimpleGIF(401, 2, Pixels));
    ASSERT_EQ(Bmp.Size(), 1078 + 404 * 2);
    for (int Row = 0; Row < 2; ++Row) {
        const std::uint8_t* Line = Bmp.Memory() + 1078 + Row * 404;
        EXPECT_EQ(TBytes(Line + 398, Line + 404), (TBytes{1, 1, 1, 0, 0, 0}));
    }
    auto GIF = LoadGIF(SimpleGIF(401, 2, Pixels));
    ASSERT_FALSE(Decode(*GIF));
    EXPECT_EQ(GIF->Frame(0)->Width(), 401);
}

TEST(BitmapImage, WiderThan2049PixelsDecodes) {
    TBytes Pixels(3000);
    for (std::size_t i = 0; i < Pixels.size(); ++i)
        Pixels[i] = static_cast<std::uint8_t>(i % 7);
    auto GIF = LoadGIF(SimpleGIF(3000, 1, Pixels));
    ASSERT_FALSE(Decode(*GIF));
    EXPECT_EQ(FrameIndices(*GIF->Frame(0)), Pixels);
}

TEST(BitmapImage, LargestFrameIsAccepted) {
    // 4096 x 4096 takes exactly the 16 MiB allowed; its data ends at once, so all is index 0.
    auto GIF = LoadGIF(
        Concat({Screen, Image(4096, 4096), GifBytes::CodedImageData(2, {{End, 3}}), TrailerByte}));
    ASSERT_FALSE(Decode(*GIF));
    EXPECT_EQ(GIF->Frame(0)->Width(), 4096);
    EXPECT_EQ(GIF->Frame(0)->Height(), 4096);
    EXPECT_EQ(GIF->Frame(0)->ScanLine(4095)[4095], 0);
}

TEST(ColorTables, TwoEntryGlobalTableLeavesTheRestBlack) {
    auto GIF =
        LoadGIF(Concat({Screen, Image(1),
                        GifBytes::CodedImageData(2, {{Clear, 3}, {1, 3}, {End, 3}}), TrailerByte}));
    ASSERT_FALSE(Decode(*GIF));
    TBitmap& Frame = *GIF->Frame(0);
    ASSERT_EQ(Frame.ColorTableSize(), 256);
    EXPECT_EQ(Frame.ColorTableEntry(0), 0xFF000000u);
    EXPECT_EQ(Frame.ColorTableEntry(1), 0xFFFFFFFFu);
    for (int i = 2; i < 256; ++i)
        ASSERT_EQ(Frame.ColorTableEntry(i), 0xFF000000u) << i;
}

TEST(ColorTables, SmallerLocalTableKeepsTheEarlierTablesEntries) {
    const TBytes Data = GifBytes::CodedImageData(2, {{Clear, 3}, {1, 3}, {End, 3}});
    auto GIF = LoadGIF(Concat({Screen,
                               {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0x81}, // local table of 4
                               GifBytes::ColorTable(4),
                               Data,
                               {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0x80}, // local table of 2
                               {9, 9, 9, 8, 8, 8},
                               Data,
                               TrailerByte}));
    ASSERT_FALSE(Decode(*GIF));
    ASSERT_EQ(GIF->FrameCount(), 2);
    TBitmap& Second = *GIF->Frame(1);
    EXPECT_EQ(Second.ColorTableEntry(0), 0xFF090909u);
    EXPECT_EQ(Second.ColorTableEntry(1), 0xFF080808u);
    EXPECT_EQ(Second.ColorTableEntry(3), 0xFF030609u); // entry 3 of the first local table
    EXPECT_EQ(GIF->Frame(0)->ColorTableEntry(1), 0xFF010203u);
}

// A picture decodes the same whatever was decoded before it (the memory its decoder's state
// gets may be the earlier picture's, which is not cleared): its LZW table starts anew, with
// the single-pixel entries a smaller code size overwrote made again, and its colour tables
// start black.
TEST(PictureAfterPicture, DecodesAsIfItWereTheFirst) {
    // Minimum code size 3: clear 8, end 9; pixels 6 and 6, then entry 10 ("6 6").
    const TBytes Picture = Concat(
        {Screen, Image(4), GifBytes::CodedImageData(3, {{8, 4}, {6, 4}, {6, 4}, {10, 4}, {9, 4}}),
         TrailerByte});
    const struct {
        const char* Name;
        TBytes Before;
        bool Fails = false;
    } Cases[] = {
        // Code size 2 makes entry 6 a string ("1 1") of its own.
        {"smaller code size",
         Concat({Screen, Image(4),
                 GifBytes::CodedImageData(2, {{Clear, 3}, {1, 3}, {1, 3}, {6, 3}, {End, 3}}),
                 TrailerByte})},
        {"256-entry global table", SimpleGIF(1, 1, {200})},
        {"an error in the image data",
         Concat({GifBytes::Header(1, 1, 0x87),
                 GifBytes::ColorTable(256),
                 Image(1),
                 {12, 1, 0},
                 TrailerByte}),
         true},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(DecodeBytes(Case.Before).has_value(), Case.Fails);
        auto GIF = LoadGIF(Picture);
        ASSERT_FALSE(Decode(*GIF));
        TBitmap& Frame = *GIF->Frame(0);
        const std::uint8_t* Row = Frame.ScanLine(0);
        EXPECT_EQ((TBytes{Row, Row + 4}), (TBytes{6, 6, 6, 6}));
        EXPECT_EQ(Frame.ColorTableEntry(1), 0xFFFFFFFFu);
        for (int i = 2; i < 256; ++i)
            ASSERT_EQ(Frame.ColorTableEntry(i), 0xFF000000u) << i;
    }
}

TEST(Frames, SeveralImagesWithDelaysInFileOrder) {
    const auto One = [](int Pixel) {
        return Concat({Image(1), GifBytes::CodedImageData(2, {{Clear, 3}, {Pixel, 3}, {End, 3}})});
    };
    auto GIF =
        LoadGIF(Concat({Screen, GifBytes::GraphicControl(10), One(1), GifBytes::GraphicControl(0),
                        One(2), GifBytes::GraphicControl(300), One(3), TrailerByte}));
    ASSERT_FALSE(Decode(*GIF));
    ASSERT_EQ(GIF->FrameCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(FrameIndices(*GIF->Frame(i)), TBytes{static_cast<std::uint8_t>(i + 1)});
    ASSERT_EQ(GIF->DelayList().size(), 3u);
    EXPECT_EQ(GIF->DelayList()[0].Milliseconds, 100);
    EXPECT_EQ(GIF->DelayList()[1].Milliseconds, 100); // a delay of 0 stands for 100 ms
    EXPECT_EQ(GIF->DelayList()[2].Milliseconds, 3000);
}

TEST(Frames, ExtensionsBeforeAndBetweenImagesArePassedOver) {
    const TBytes ImageBlock =
        Concat({Image(2), GifBytes::CodedImageData(2, {{Clear, 3}, {1, 3}, {0, 3}, {End, 3}})});
    const TBytes Application = {0x21, 0xFF, 0x0B, 'N', 'E',  'T',  'S',  'C',  'A', 'P',
                                'E',  '2',  '.',  '0', 0x03, 0x01, 0x00, 0x00, 0x00}; // loop count
    const TBytes Comment = {0x21, 0xFE, 0x02, 'h', 'i', 0x01, '!', 0x00}; // two sub-blocks
    const TBytes PlainText = {0x21, 0x01, 0x0C, 0,   0, 0, 0, 8, 0, 8, 0, 8, 8, 1, 0, // grid
                              0x02, 'a',  'b',  0x00};
    const TBytes EmptyExtension = {0x21, 0x99, 0x00}; // no sub-blocks at all
    auto GIF = LoadGIF(
        Concat({Screen, Application, Comment, GifBytes::GraphicControl(20), ImageBlock, PlainText,
                EmptyExtension, GifBytes::GraphicControl(30), ImageBlock, TrailerByte}));
    ASSERT_FALSE(Decode(*GIF));
    ASSERT_EQ(GIF->FrameCount(), 2);
    EXPECT_EQ(FrameIndices(*GIF->Frame(1)), (TBytes{1, 0}));
    ASSERT_EQ(GIF->DelayList().size(), 2u);
    EXPECT_EQ(GIF->DelayList()[1].Milliseconds, 300);
}

TEST(Frames, NothingAfterTheTrailerIsRead) {
    const TBytes ImageBlock =
        Concat({Image(1), GifBytes::CodedImageData(2, {{Clear, 3}, {1, 3}, {End, 3}})});
    for (const TBytes& BeforeTrailer : {TBytes{}, GifBytes::GraphicControl(7)}) {
        auto GIF = LoadGIF(
            Concat({Screen, ImageBlock, BeforeTrailer, TrailerByte, ImageBlock, TrailerByte}));
        ASSERT_FALSE(Decode(*GIF));
        EXPECT_EQ(GIF->FrameCount(), 1);
    }
}

TEST(Frames, ImageSmallerThanScreenAtOffsetKeepsItsOwnSize) {
    auto GIF = LoadGIF(Concat({GifBytes::Header(100, 50, 0x80),
                               {0, 0, 0, 255, 255, 255},
                               GifBytes::ImageDescriptor(2, 1, 0, 30, 20),
                               GifBytes::CodedImageData(2, {{Clear, 3}, {1, 3}, {1, 3}, {End, 3}}),
                               TrailerByte}));
    EXPECT_EQ(GIF->Width(), 100);
    ASSERT_FALSE(Decode(*GIF));
    EXPECT_EQ(GIF->Frame(0)->Width(), 2);
    EXPECT_EQ(GIF->Frame(0)->Height(), 1);
    EXPECT_EQ(GIF->Width(), 2);
}

TEST(Frames, FileWithoutImageDecodesIntoNoFrames) {
    auto GIF = LoadGIF(Concat({Screen, GifBytes::GraphicControl(5), TrailerByte}));
    EXPECT_EQ(GIF->Width(), 2);
    ASSERT_FALSE(Decode(*GIF));
    EXPECT_EQ(GIF->FrameCount(), 0);
    EXPECT_EQ(GIF->DelayList().size(), 1u);
    EXPECT_EQ(GIF->Width(), 0);
    EXPECT_EQ(GIF->Height(), 0);
}

} // namespace

namespace {

// Faults of hostile input: data that runs far past its image, frames past the picture's
// budget, memory that runs out.

// Image data of minimum code size 2 that expands as far as LZW allows: after each clear
// code, pixel 0 and then always the entry being made, whose strings grow 2, 3, ... 4091
// pixels long, until the table is full; Cycles times. Then a code above the next free
// entry ("Bad code" if it were decoded) and the end code.
TBytes ExpandingImageData(int Cycles) {
    std::vector<std::pair<int, int>> Codes;
    int Width = 3;
    for (int Cycle = 0; Cycle < Cycles; ++Cycle) {
        Codes.emplace_back(Clear, Width);
        Width = 3;
        Codes.emplace_back(0, Width);
        for (int Next = 6; Next < 4096; ++Next) {
            Codes.emplace_back(Next, Width);
            if (Next + 1 == 1 << Width && Width < 12)
                ++Width;
        }
    }
    Codes.emplace_back(Clear, Width);
    Codes.emplace_back(1, 3);
    Codes.emplace_back(7, 3);
    Codes.emplace_back(End, 3);
    return GifBytes::CodedImageData(2, Codes);
}

class DataPastTheLastRow : public ::testing::TestWithParam<int> {};

// About 2^30 pixels' worth of codes for a 1 x 1 image, plain and interlaced: the row
// counter once ran past its range (a write gigabytes away), and the codes cost seconds.
TEST_P(DataPastTheLastRow, IsSkippedWithoutDecoding) {
    const TBytes Data = ExpandingImageData(140);
    ASSERT_GT(Data.size(), 700'000u);
    const TBytes File =
        Concat({Screen, GifBytes::ImageDescriptor(1, 1, GetParam()), Data,
                GifBytes::ImageDescriptor(1, 1, 0),
                GifBytes::CodedImageData(2, {{Clear, 3}, {1, 3}, {End, 3}}), TrailerByte});
    auto GIF = LoadGIF(File);
    ASSERT_EQ(Decode(*GIF), std::nullopt);
    ASSERT_EQ(GIF->FrameCount(), 2); // the image after it is read where it begins
    EXPECT_EQ(FrameIndices(*GIF->Frame(0)), TBytes{0});
    EXPECT_EQ(FrameIndices(*GIF->Frame(1)), TBytes{1});
}

INSTANTIATE_TEST_SUITE_P(PlainAndInterlaced, DataPastTheLastRow, ::testing::Values(0x00, 0x40));

// A frame's BMP images, counted and dropped.
class TFrameCounter final : public TGIFFrameSink {
public:
    int Frames = 0;
    void FrameDecoded(TMemoryStream&) override { ++Frames; }
    void DelayRead(TDelay) override {}
};

TEST(PictureBudget, FramesPastItRaiseBadBitmapAndTheEarlierOnesStay) {
    // 4096 x 4096 frames of 16 MiB whose data ends at once (all index 0): 15 fit into the
    // 256 MiB with what each frame costs besides its rows.
    TBytes File = Screen;
    for (int i = 0; i < 20; ++i)
        File = Concat({File, Image(4096, 4096), GifBytes::CodedImageData(2, {{End, 3}})});
    File.push_back(0x3B);
    TGIFDecoder Decoder;
    TFrameCounter Sink;
    try {
        Decoder.DecodeGIF(File, Sink);
        ADD_FAILURE() << "decoded all frames";
    } catch (const EGifException& E) {
        EXPECT_EQ(E.message(), "Bad bitmap");
    }
    EXPECT_EQ(Sink.Frames, 15);
    // The budget is the picture's: decoding again starts from nothing.
    Sink.Frames = 0;
    EXPECT_THROW(Decoder.DecodeGIF(File, Sink), EGifException);
    EXPECT_EQ(Sink.Frames, 15);
}

TEST(PictureBudget, TwoHundredThousandSmallFramesFit) {
    TBytes File = Screen;
    const TBytes Frame =
        Concat({Image(1), GifBytes::CodedImageData(2, {{Clear, 3}, {1, 3}, {End, 3}})});
    for (int i = 0; i < 200'000; ++i)
        File.insert(File.end(), Frame.begin(), Frame.end());
    File.push_back(0x3B);
    TGIFDecoder Decoder;
    TFrameCounter Sink;
    Decoder.DecodeGIF(File, Sink);
    EXPECT_EQ(Sink.Frames, 200'000);
}

TEST(FailingAllocation, WhileDecodingRaisesBadBitmapAndThePictureStaysUsable) {
    const TBytes Small = SimpleGIF(2, 1, {1, 0});
    // One small frame, then one of 1024 x 1024 whose memory cannot be had.
    const TBytes File =
        Concat({TBytes(Small.begin(), Small.end() - 1), Image(1024, 1024),
                GifBytes::CodedImageData(2, {{Clear, 3}, {1, 3}, {End, 3}}), TrailerByte});
    auto GIF = LoadGIF(File);
    {
        TFailingAllocations Failing(512 * 1024);
        EXPECT_EQ(Decode(*GIF), "Bad bitmap");
    }
    ASSERT_EQ(GIF->FrameCount(), 1);
    EXPECT_EQ(FrameIndices(*GIF->Frame(0)), (TBytes{1, 0}));
    EXPECT_EQ(Decode(*GIF), std::nullopt); // not decoded again: the frame made is drawn
}

// The decoder's state (its code tables, about 92 KB) is made only when decoding starts:
// a picture is made and loaded without it, and when it cannot be had decoding raises
// "Bad bitmap" and the next attempt decodes.
TEST(FailingAllocation, DecoderStateExistsOnlyWhileDecoding) {
    const TBytes File = SimpleGIF(2, 1, {1, 0});
    std::unique_ptr<TGIFImage> GIF;
    {
        TFailingAllocations Failing(16 * 1024);
        GIF = LoadGIF(File);
        EXPECT_EQ(Decode(*GIF), "Bad bitmap");
    }
    ASSERT_EQ(GIF->FrameCount(), 0);
    GIF = LoadGIF(File);
    EXPECT_EQ(Decode(*GIF), std::nullopt);
    EXPECT_EQ(FrameIndices(*GIF->Frame(0)), (TBytes{1, 0}));
}

TEST(FailingAllocation, WhileLoadingRaisesTheStreamReadError) {
    TBytes File = SimpleGIF(1, 1, {1});
    File.resize(2 << 20); // bytes after the trailer
    TMemoryStream Stream = StreamOf(File);
    TGIFImage GIF;
    TFailingAllocations Failing(1 << 20);
    try {
        GIF.LoadFromStream(Stream);
        ADD_FAILURE() << "loaded";
    } catch (const std::bad_alloc&) {
        ADD_FAILURE() << "std::bad_alloc";
    } catch (const Exception& E) {
        EXPECT_EQ(E.message(), "Stream read error");
    }
}

} // namespace
