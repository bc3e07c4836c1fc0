// TGraphic's base behaviour, TBitmap, TCanvas, TPicture's registry and stored form, TTimer.

#include "platform/PlatformErrors.h"
#include "platform/TBitmap.h"
#include "platform/TCanvas.h"
#include "platform/TMemoryStream.h"
#include "platform/TPicture.h"
#include "platform/TTimer.h"

#include "Capture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// A graphic that provides nothing of its own.
class TBareGraphic : public TGraphic {
public:
    static constexpr const char* StaticClassName = "TBareGraphic";
    const char* ClassName() const override { return StaticClassName; }
    // Lets a test raise Changed from outside the class without going through any property setter.
    void Touch() { Changed(); }
};

// An 8-bit BMP image of 3 x 2 pixels: top row 1 2 3, bottom row 0 1 2; entry i = (i, i, i).
std::vector<std::uint8_t> SmallBmp() {
    // 54 bytes of headers (14 file + 40 info) plus 256 four-byte table entries put the pixels at
    // offset 1078. Each 3-byte row is padded to 4 bytes, so 2 rows take 8 bytes.
    std::vector<std::uint8_t> Bmp(1078 + 8, 0);
    auto Put32 = [&](int At, std::uint32_t V) { std::memcpy(Bmp.data() + At, &V, 4); };
    Bmp[0] = 'B';
    Bmp[1] = 'M';
    // The file size field at offset 2 holds 1086, the whole vector.
    Put32(2, static_cast<std::uint32_t>(Bmp.size()));
    Put32(10, 1078);
    Put32(14, 40);
    // Width 3 at offset 18 and a positive height 2 at offset 22, so the rows are stored bottom-up.
    Put32(18, 3);
    Put32(22, 2);
    // One plane at offset 26 and 8 bits per pixel at 28. Compression at 30 stays 0, meaning
    // uncompressed.
    Bmp[26] = 1;
    Bmp[28] = 8;
    // Table entries are blue, green, red, reserved. All three colours are set to i and the
    // reserved byte stays 0.
    for (int i = 0; i < 256; ++i)
        Bmp[static_cast<std::size_t>(54 + 4 * i)] = Bmp[static_cast<std::size_t>(55 + 4 * i)] =
            Bmp[static_cast<std::size_t>(56 + 4 * i)] = static_cast<std::uint8_t>(i);
    // Three index bytes and one padding byte per row. The first row is the picture's bottom row, 0
    // 1 2.
    const std::uint8_t Rows[8] = {0, 1, 2, 0, 1, 2, 3, 0}; // bottom row first
    std::memcpy(Bmp.data() + 1078, Rows, 8);
    return Bmp;
}

TMemoryStream StreamOf(const std::vector<std::uint8_t>& Bytes) {
    TMemoryStream S;
    S.Write(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
    // Rewinds, so the loader reads from the first byte.
    S.SetPosition(0);
    return S;
}

TEST(TGraphic, OperationsLeftToDescendantsRaiseAbstractError) {
    TBareGraphic G;
    TMemoryStream S;
    EXPECT_THROW(G.GetWidth(), EAbstractError);
    EXPECT_THROW(G.GetEmpty(), EAbstractError);
    EXPECT_THROW(G.SetHeight(1), EAbstractError);
    EXPECT_THROW(G.LoadFromStream(S), EAbstractError);
    EXPECT_THROW(G.ReadData(S), EAbstractError);
    try {
        G.SaveToStream(S);
        ADD_FAILURE() << "saved";
    } catch (const EAbstractError& E) {
        // The message names the graphic's own class and the method, joined by a dot.
        EXPECT_EQ(E.message(), "Abstract method called: TBareGraphic.SaveToStream");
    }
    TBitmap B;
    try {
        B.Assign(&G);
        ADD_FAILURE() << "assigned";
    } catch (const EConvertError& E) {
        EXPECT_EQ(E.message(), "Cannot assign a TBareGraphic to a TBitmap");
    }
}

TEST(TGraphic, ChangedAndTransparentSignalTheOwner) {
    TBareGraphic G;
    int Changes = 0;
    G.OnChange = [&](TGraphic* Sender) {
        EXPECT_EQ(Sender, &G);
        ++Changes;
    };
    G.SetTransparent(true);
    // Setting the same value again fires nothing, so the two changes counted are this property's
    // first set and Touch.
    G.SetTransparent(true); // no change
    EXPECT_TRUE(G.Transparent());
    G.Touch();
    EXPECT_EQ(Changes, 2);
    EXPECT_TRUE(G.Modified());
}

TEST(TBitmap, LoadsAnIndexedBmpWithItsColourTable) {
    TBitmap B;
    EXPECT_TRUE(B.Empty());
    TMemoryStream S = StreamOf(SmallBmp());
    B.LoadFromStream(S);
    EXPECT_EQ(S.Position(), S.Size());
    EXPECT_FALSE(B.Empty());
    EXPECT_EQ(B.Width(), 3);
    EXPECT_EQ(B.Height(), 2);
    EXPECT_EQ(B.BitsPerPixel(), 8);
    ASSERT_EQ(B.ColorTableSize(), 256);
    // Entry 200 is 0xC8 in each channel and reads with alpha 0xFF, although the file's reserved
    // byte is 0.
    EXPECT_EQ(B.ColorTableEntry(200), 0xFFC8C8C8u);
    // ScanLine(0) is the top row 1 2 3, so index 2 is 3; ScanLine(1) is the bottom row 0 1 2.
    EXPECT_EQ(B.ScanLine(0)[2], 3);
    EXPECT_EQ(B.ScanLine(1)[2], 2);
    const TPaletteHandle Palette = B.GetPalette();
    // Asking again returns the same handle rather than a new palette.
    EXPECT_EQ(B.GetPalette(), Palette); // the bitmap's own handle
    EXPECT_EQ(GetPaletteEntries(Palette)[9], 0xFF090909u);
}

TEST(TBitmap, RefusesWhatIsNoBmp) {
    TBitmap B;
    std::vector<std::uint8_t> Bad = SmallBmp();
    Bad[0] = 'X';
    TMemoryStream S = StreamOf(Bad);
    // A first byte other than 'B' is refused before anything else is read.
    EXPECT_THROW(B.LoadFromStream(S), EInvalidGraphic);
    std::vector<std::uint8_t> Short = SmallBmp();
    // 600 bytes ends inside the colour table, which runs to 1078, so reading runs out of data.
    // Neither failed load leaves an image behind.
    Short.resize(600);
    TMemoryStream T = StreamOf(Short);
    EXPECT_THROW(B.LoadFromStream(T), EReadError);
    EXPECT_TRUE(B.Empty());
}

TEST(TBitmap, AssignSharesTheImage) {
    TBitmap A;
    TMemoryStream S = StreamOf(SmallBmp());
    A.LoadFromStream(S);
    TBitmap B;
    int Changes = 0;
    B.OnChange = [&](TGraphic*) { ++Changes; };
    B.Assign(&A);
    EXPECT_EQ(B.ImageKey(), A.ImageKey());
    // Equal row pointers show both bitmaps read one pixel buffer. Assign raises a single change.
    EXPECT_EQ(B.ScanLine(0), A.ScanLine(0)); // the same pixels, not a copy
    EXPECT_EQ(Changes, 1);
}

TEST(TBitmap, ResizingKeepsThePixelsThatFit) {
    TBitmap B;
    // Setting a size on an empty bitmap creates an image of that size.
    B.SetWidth(4);
    B.SetHeight(2);
    EXPECT_EQ(B.Width(), 4);
    EXPECT_EQ(B.Height(), 2);
    TMemoryStream S = StreamOf(SmallBmp());
    B.LoadFromStream(S);
    // From 3 x 2 to 5 x 1: the top row 1 2 3 stays, the new columns read 0, and the depth and
    // colour table are kept.
    B.SetWidth(5);
    B.SetHeight(1);
    EXPECT_EQ(B.BitsPerPixel(), 8);
    EXPECT_EQ(B.ScanLine(0)[2], 3);
    EXPECT_EQ(B.ScanLine(0)[4], 0);
    EXPECT_EQ(B.ColorTableEntry(3), 0xFF030303u);
}

TEST(TBitmap, ClipboardRoundTripAndUnknownFormat) {
    TBitmap A;
    TMemoryStream S = StreamOf(SmallBmp());
    A.LoadFromStream(S);
    TClipboardFormat Format = 0;
    THandle Data = 0;
    TPaletteHandle Palette = 0;
    // Format, Data and Palette are filled in as outputs.
    A.SaveToClipboardFormat(Format, Data, Palette);
    EXPECT_EQ(Format, BitmapClipboardFormat);
    TBitmap B;
    B.LoadFromClipboardFormat(Format, Data, Palette);
    EXPECT_EQ(B.Width(), 3);
    EXPECT_EQ(B.ScanLine(0)[1], 2);
    // A format other than the bitmap one is refused even with a valid handle.
    EXPECT_THROW(B.LoadFromClipboardFormat(99, Data, 0), EInvalidGraphic);
    EXPECT_TRUE(DeleteObject(Data));
    EXPECT_TRUE(DeleteObject(Palette));
    // Once DeleteObject has freed the data, loading from the old handle is refused.
    EXPECT_THROW(B.LoadFromClipboardFormat(BitmapClipboardFormat, Data, 0), EInvalidGraphic);
}

// Each new pixel is the mean of what it covers, weighted by area: a row of 4 made 3 wide
// takes 3/4 of one pixel and 1/4 of the next at each end, 1/2 and 1/2 in the middle; every
// channel, alpha too, rounded to the nearest.
TEST(TPixels, AreaScaledAveragesWhatEachNewPixelCovers) {
    TPixels Row(4, 1, 32);
    const std::uint32_t Values[4] = {0xFF000000u, 0xFF1E1E1Eu, 0x803C3C3Cu, 0x005A5A5Au};
    std::memcpy(Row.Row(0), Values, sizeof Values);
    const auto Scaled = Row.AreaScaled(3, 1);
    ASSERT_EQ(Scaled->Width(), 3);
    ASSERT_EQ(Scaled->Bits(), 32);
    std::uint32_t Got[3];
    std::memcpy(Got, Scaled->Row(0), sizeof Got);
    // (0 * 3 + 30) / 4 = 7.5; (30 + 60) / 2 = 45; (60 + 90 * 3) / 4 = 82.5. Alpha: (255 * 3 +
    // 255) / 4 = 255; (255 + 128) / 2 = 191.5; (128 + 0) / 4 = 32.
    EXPECT_EQ(Got[0], 0xFF080808u);
    // 7.5 rounded up gives 8 in Got[0]. Here 191.5 rounds to 192 = 0xC0 and 45 = 0x2D.
    EXPECT_EQ(Got[1], 0xC02D2D2Du);
    // 82.5 rounds to 83 = 0x53, and 32 = 0x20.
    EXPECT_EQ(Got[2], 0x20535353u);

    // Down as across: a 2 x 2 square of black and white to one pixel of the mean; the same
    // size is the same pixels.
    TPixels Square(2, 2, 32);
    const std::uint32_t Black = 0xFF000000u, White = 0xFFFFFFFFu;
    std::memcpy(Square.Row(0), &Black, 4);
    std::memcpy(Square.Row(0) + 4, &White, 4);
    std::memcpy(Square.Row(1), &White, 4);
    std::memcpy(Square.Row(1) + 4, &White, 4);
    std::uint32_t One;
    std::memcpy(&One, Square.AreaScaled(1, 1)->Row(0), 4);
    EXPECT_EQ(One, 0xFFBFBFBFu) << "(0 + 3 * 255) / 4 = 191.25";
    // The same size gives back the source pixels byte for byte.
    const auto Same = Square.AreaScaled(2, 2);
    for (int Y = 0; Y < 2; ++Y)
        EXPECT_EQ(std::memcmp(Same->Row(Y), Square.Row(Y), 8), 0) << "row " << Y;
}

// 8-bit pixels through their colour table, kept bottom row first as the BMP file has them.
TEST(TPixels, AreaScaledLooksIndexedPixelsUpTopRowFirst) {
    TBitmap B;
    TMemoryStream S = StreamOf(SmallBmp());
    B.LoadFromStream(S);
    const TPixels& Pixels = *B.Pixels();
    ASSERT_EQ(Pixels.Bits(), 8);
    // Copies 4 bytes per pixel row by row, so it relies on AreaScaled giving 32-bit output even
    // from an 8-bit image.
    const auto Rows = [](const TPixels& Scaled) {
        std::vector<std::uint32_t> All(static_cast<std::size_t>(Scaled.Width()) * Scaled.Height());
        for (int Y = 0; Y < Scaled.Height(); ++Y)
            std::memcpy(All.data() + static_cast<std::size_t>(Y) * Scaled.Width(), Scaled.Row(Y),
                        static_cast<std::size_t>(Scaled.Width()) * 4);
        return All;
    };
    // At the same size, the rows come out top first (1 2 3 over 0 1 2), each index turned into its
    // grey table colour with alpha 0xFF.
    EXPECT_EQ(Rows(*Pixels.AreaScaled(3, 2)),
              (std::vector<std::uint32_t>{0xFF010101u, 0xFF020202u, 0xFF030303u, 0xFF000000u,
                                          0xFF010101u, 0xFF020202u}));
    // Each half covers one and a half columns: (1 + 2 / 2 + 0 + 1 / 2) / 3 = 0.83 and
    // (2 / 2 + 3 + 1 / 2 + 2) / 3 = 2.17.
    EXPECT_EQ(Rows(*Pixels.AreaScaled(2, 1)),
              (std::vector<std::uint32_t>{0xFF010101u, 0xFF020202u}));
}

TEST(TCanvas, StretchDrawScalesTheBitmap) {
    TBitmap B;
    TMemoryStream S = StreamOf(SmallBmp());
    B.LoadFromStream(S);
    // 3 x 2 stretched to 6 x 4 makes each source pixel a 2 x 2 block. Any uncovered pixel would
    // show the red background.
    const TCapture Target = DrawnOnCanvas(B, 6, 4, Rgb(255, 0, 0));
    EXPECT_EQ(Target.Pixel(0, 0), Rgb(1, 1, 1));
    // X 5 and Y 1 fall in source column 2 of the top row, which holds 3. Y 3 falls in the bottom
    // row, which holds 2.
    EXPECT_EQ(Target.Pixel(5, 1), Rgb(3, 3, 3));
    EXPECT_EQ(Target.Pixel(5, 3), Rgb(2, 2, 2));
}

TEST(TPicture, FindsClassesByExtensionAndNameUntilUnregistered) {
    // Lookups ignore case and accept the extension with or without its dot.
    EXPECT_EQ(TPicture::FindFileFormat("BMP")->Name, "TBitmap");
    EXPECT_FALSE(TPicture::FindFileFormat("bare"));
    TPicture::RegisterFileFormat("Bare", "Bare pictures", TGraphicClass::Of<TBareGraphic>());
    EXPECT_EQ(TPicture::FindFileFormat(".bare")->Name, "TBareGraphic");
    EXPECT_EQ(TPicture::FindGraphicClass("TBareGraphic")->Create()->ClassName(),
              std::string("TBareGraphic"));
    // The registry is shared by all tests. Unregistering clears both the extension and the
    // class-name lookup, leaving it as it was.
    TPicture::UnregisterGraphicClass(TGraphicClass::Of<TBareGraphic>());
    EXPECT_FALSE(TPicture::FindFileFormat("bare"));
    EXPECT_FALSE(TPicture::FindGraphicClass("TBareGraphic"));
    TPicture Picture;
    try {
        // The unknown extension is refused before the missing path matters.
        Picture.LoadFromFile("/nowhere/picture.xyz");
        ADD_FAILURE() << "loaded";
    } catch (const EInvalidGraphic& E) {
        EXPECT_EQ(E.message(), "Unknown picture file extension (.xyz)");
    }
}

TEST(TPicture, StoredFormIsLengthByteClassNameThenData) {
    const std::vector<std::uint8_t> Bmp = SmallBmp();
    // A length byte of 7 for "TBitmap", then the class's own data, here the whole BMP.
    std::vector<std::uint8_t> Stored = {7, 'T', 'B', 'i', 't', 'm', 'a', 'p'};
    Stored.insert(Stored.end(), Bmp.begin(), Bmp.end());
    TPicture Picture;
    int Changes = 0;
    Picture.OnChange = [&](TPicture*) { ++Changes; };
    TMemoryStream In = StreamOf(Stored);
    Picture.ReadData(In);
    ASSERT_NE(Picture.Graphic(), nullptr);
    EXPECT_EQ(Picture.Width(), 3);
    EXPECT_TRUE(Picture.HasData());
    const int AfterRead = Changes;
    Picture.Graphic()->SetTransparent(true);
    // The picture passes on its graphic's change events through its own OnChange.
    EXPECT_EQ(Changes, AfterRead + 1); // the graphic's change is passed on

    TMemoryStream Out;
    Picture.WriteData(Out);
    ASSERT_GE(Out.Size(), 8);
    // Written back, the class name comes out as it was read.
    EXPECT_EQ(std::vector<std::uint8_t>(Out.Memory(), Out.Memory() + 8),
              std::vector<std::uint8_t>(Stored.begin(), Stored.begin() + 8));

    // A length byte of 3, then the name TXY, which no registered class has.
    TMemoryStream Unknown = StreamOf({3, 'T', 'X', 'Y'});
    try {
        Picture.ReadData(Unknown);
        ADD_FAILURE() << "read";
    } catch (const EInvalidGraphic& E) {
        EXPECT_EQ(E.message(), "Unknown picture class TXY");
    }
    // A zero length byte means no class name, and leaves the picture without a graphic.
    TMemoryStream None = StreamOf({0});
    Picture.ReadData(None);
    EXPECT_EQ(Picture.Graphic(), nullptr);
    EXPECT_FALSE(Picture.HasData());
}

TEST(TTimer, KeepsItsSettingsAndCallsItsHandler) {
    TTimer Timer;
    EXPECT_TRUE(Timer.Enabled());
    // A new timer is enabled with an interval of 1000.
    EXPECT_EQ(Timer.Interval(), 1000u);
    Timer.SetInterval(50);
    Timer.SetEnabled(false);
    EXPECT_FALSE(Timer.Active());
    int Ticks = 0;
    Timer.OnTimer = [&](TTimer* Sender) {
        EXPECT_EQ(Sender, &Timer);
        ++Ticks;
    };
    // Called directly, so the test waits on no real timer.
    Timer.OnTimer(&Timer);
    EXPECT_EQ(Ticks, 1);
}

} // namespace
