// The picture object: loading, the stored form, decoding on first use, drawing, copying,
// animation (the timer's handler called directly), palette, clipboard, registration.

#include "Capture.h"
#include "GifTestSupport.h"
#include "platform/PlatformErrors.h"
#include "platform/TPicture.h"
#include "platform/TTimer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// With a minimum code size of 2, the GIF LZW clear code is 1 << 2 = 4 and the end code is 5.
constexpr int Clear = 4;
constexpr int End = 5;

// One 1 x 1 image whose pixel is Pixel, with a graphic control extension when Delay >= 0.
TBytes OneImage(int Pixel, int Delay = -1) {
    // Codes are 3 bits wide (code size 2 plus one), so each image is clear, the pixel's index,
    // then end. Delay is in hundredths of a second.
    return Concat({Delay >= 0 ? GifBytes::GraphicControl(Delay) : TBytes{},
                   GifBytes::ImageDescriptor(1, 1, 0),
                   GifBytes::CodedImageData(2, {{Clear, 3}, {Pixel, 3}, {End, 3}})});
}

// Logical screen 7 x 5 with a 4-entry table: black, white, red, blue.
TBytes ScreenWithTable() {
    // Packed byte 0x81 sets the global table flag with size field 1, giving 2^(1+1) = 4 entries,
    // which are the 12 RGB bytes that follow.
    return Concat({GifBytes::Header(7, 5, 0x81), {0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0, 255}});
}

TBytes FileOf(std::initializer_list<TBytes> Images) {
    TBytes Bytes = ScreenWithTable();
    for (const TBytes& Image : Images)
        Bytes.insert(Bytes.end(), Image.begin(), Image.end());
    // 0x3B is the GIF trailer that ends the file.
    Bytes.push_back(0x3B);
    return Bytes;
}

// A 2 x 1 image: black, white; the graphic control marks index 0 transparent.
TBytes BlackWhite() {
    // Extension introducer, graphic control label, block size 4, packed flags with only the
    // transparency bit, delay 0, transparent index 0, and the block terminator.
    return Concat({ScreenWithTable(),
                   {0x21, 0xF9, 4, 0x01, 0, 0, 0x00, 0}, // transparent index 0
                   GifBytes::ImageDescriptor(2, 1, 0),
                   GifBytes::CodedImageData(2, {{Clear, 3}, {0, 3}, {1, 3}, {End, 3}}),
                   {0x3B}});
}

TCapture DrawnInto(TGraphic& Graphic, int Width, int Height) {
    return DrawnOnCanvas(Graphic, Width, Height, Rgb(0, 255, 0));
}

// The bytes WriteData emits, which the tests compare with LengthPrefixed input.
TBytes StoredForm(TGraphic& Graphic) {
    TMemoryStream Out;
    Graphic.WriteData(Out);
    return TBytes(Out.Memory(), Out.Memory() + Out.Size());
}

TBytes LengthPrefixed(const TBytes& Bytes) {
    // The length goes first as four little-endian bytes: 300 bytes become 0x2C, 0x01, 0, 0.
    const auto N = static_cast<std::uint32_t>(Bytes.size());
    return Concat({{static_cast<std::uint8_t>(N), static_cast<std::uint8_t>(N >> 8),
                    static_cast<std::uint8_t>(N >> 16), static_cast<std::uint8_t>(N >> 24)},
                   Bytes});
}

void Tick(TGIFImage& GIF) {
    // Calls the timer's handler with the timer as sender, so a test moves the animation one step
    // without waiting for the interval.
    GIF.Timer()->OnTimer(GIF.Timer());
}

// The bitmap the picture would draw now.
std::int64_t DrawnImageKey(TGIFImage& GIF) {
    // AssignTo fills the bitmap with what the picture shows, and ImageKey identifies which bitmap
    // that is.
    TBitmap Target;
    GIF.AssignTo(&Target);
    return Target.ImageKey();
}

// A graphic class that is neither a GIF nor a bitmap, used to check that Assign and AssignTo
// refuse it.
class TOtherGraphic : public TGraphic {
public:
    static constexpr const char* StaticClassName = "TOtherGraphic";
    const char* ClassName() const override { return StaticClassName; }
};

class GifPicture : public ::testing::Test {
protected:
    // Each test starts with the GIF class registered, so the picture system can find it by name
    // and extension.
    void SetUp() override { RegisterGIFImage(); }
    void TearDown() override { UnregisterGIFImage(); }
};

// A fresh object has nothing to decode: its stored form is a zero length, and only the first draw
// tries decoding and raises.
TEST_F(GifPicture, NewObjectIsEmptyAndDrawingRaisesFileNotFound) {
    TGIFImage GIF;
    EXPECT_TRUE(GIF.Empty());
    EXPECT_EQ(GIF.Width(), 0);
    EXPECT_EQ(GIF.Height(), 0);
    EXPECT_EQ(StoredForm(GIF), (TBytes{0, 0, 0, 0}));
    try {
        DrawnInto(GIF, 2, 2);
        ADD_FAILURE() << "drew";
    } catch (const EGifException& E) {
        EXPECT_EQ(E.message(), "GIF file not found");
    }
    EXPECT_NO_THROW(DrawnInto(GIF, 2, 2)); // not decoded again
}

TEST_F(GifPicture, StoredPictureRoundTripsThroughThePictureSystem) {
    const TBytes Gif = BlackWhite();
    const std::string Name = "TGIFImage";
    // The picture's stored form is one byte for the class name's length (9 for "TGIFImage"), the
    // name, then the graphic's own length-prefixed bytes.
    const TBytes Stored = Concat({{static_cast<std::uint8_t>(Name.size())},
                                  TBytes(Name.begin(), Name.end()),
                                  LengthPrefixed(Gif)});
    TPicture Picture;
    TMemoryStream In = StreamOf(Stored);
    Picture.ReadData(In);
    auto* GIF = dynamic_cast<TGIFImage*>(Picture.Graphic());
    ASSERT_NE(GIF, nullptr);
    // Nothing decoded: the size is the logical screen's.
    EXPECT_EQ(Picture.Width(), 7);
    EXPECT_EQ(Picture.Height(), 5);
    // ReadData only stores the bytes: no frames and no main bitmap exist until something draws.
    EXPECT_EQ(GIF->FrameCount(), 0);
    EXPECT_FALSE(GIF->HasMainBitmap());
    EXPECT_TRUE(Picture.HasData());

    TMemoryStream Out;
    Picture.WriteData(Out);
    // Writing back without decoding returns exactly the bytes that were read.
    EXPECT_EQ(TBytes(Out.Memory(), Out.Memory() + Out.Size()), Stored);

    // This draw decodes, after which the size comes from the first frame.
    DrawnInto(*GIF, 2, 1);
    EXPECT_EQ(Picture.Width(), 2); // the first frame's size once decoded
    EXPECT_EQ(StoredForm(*GIF), LengthPrefixed(Gif));
}

TEST_F(GifPicture, LoadFromStreamTakesTheBytesFromThePositionOn) {
    const TBytes Gif = BlackWhite();
    // Three bytes precede the GIF, and the position skips them, so only the GIF is stored.
    TMemoryStream In = StreamOf(Concat({{'x', 'y', 'z'}, Gif}));
    In.SetPosition(3);
    TGIFImage GIF;
    GIF.LoadFromStream(In);
    EXPECT_EQ(StoredForm(GIF), LengthPrefixed(Gif));
}

// A zero length still marks the object as holding data, but that data fails the signature check
// when decoded.
TEST_F(GifPicture, StoredLengthZeroHoldsAnEmptyStream) {
    TGIFImage GIF;
    TMemoryStream In = StreamOf({0, 0, 0, 0});
    GIF.ReadData(In);
    EXPECT_FALSE(GIF.Empty());
    EXPECT_EQ(GIF.Width(), 0);
    EXPECT_EQ(StoredForm(GIF), (TBytes{0, 0, 0, 0}));
    EXPECT_EQ(Decode(GIF), "Not a GIF file");
}

TEST_F(GifPicture, FailedLoadsKeepWhatWasReadAndSignalNoChange) {
    int Changes = 0;
    TGIFImage GIF;
    GIF.OnChange = [&](TGraphic*) { ++Changes; };

    const TBytes Gif = BlackWhite();
    // The prefix claims 100 bytes but only 20 follow: ReadData raises EReadError yet keeps those
    // 20 bytes as the stored form.
    TMemoryStream Short = StreamOf(Concat({{100, 0, 0, 0}, TBytes(Gif.begin(), Gif.begin() + 20)}));
    EXPECT_THROW(GIF.ReadData(Short), EReadError);
    EXPECT_EQ(StoredForm(GIF), LengthPrefixed(TBytes(Gif.begin(), Gif.begin() + 20)));

    TBytes NotGif = Gif;
    // Changing the first signature byte from 'G' makes the load fail at the signature check.
    NotGif[0] = 'g';
    TMemoryStream In = StreamOf(NotGif);
    try {
        GIF.LoadFromStream(In);
        ADD_FAILURE() << "loaded";
    } catch (const EGifException& E) {
        EXPECT_EQ(E.message(), "Not a GIF file");
    }
    // Neither failed load fired OnChange.
    EXPECT_EQ(Changes, 0);

    TMemoryStream Good = StreamOf(Gif);
    GIF.LoadFromStream(Good);
    // Only the successful load notifies, once, and it marks the palette as modified.
    EXPECT_EQ(Changes, 1);
    EXPECT_TRUE(GIF.PaletteModified());
}

TEST_F(GifPicture, DecodesOnceOnFirstDrawAndDrawsTheFrameStretched) {
    auto GIF = LoadGIF(BlackWhite());
    EXPECT_EQ(GIF->FrameCount(), 0);
    // The 2 x 1 frame is stretched to 4 x 2, so columns 0–1 are black and columns 2–3 are white on
    // both rows.
    const TCapture First = DrawnInto(*GIF, 4, 2);
    ASSERT_EQ(GIF->FrameCount(), 1);
    TBitmap* Frame = GIF->Frame(0);
    DrawnInto(*GIF, 4, 2);
    EXPECT_EQ(GIF->Frame(0), Frame);
    // With one frame, decoding leaves frame number 1 current.
    EXPECT_EQ(GIF->CurrentFrameNumber(), 1);
    // Index 0 is the transparent index, and is still drawn black.
    EXPECT_EQ(First.Pixel(0, 0), Rgb(0, 0, 0));
    EXPECT_EQ(First.Pixel(1, 1), Rgb(0, 0, 0));
    EXPECT_EQ(First.Pixel(2, 0), Rgb(255, 255, 255));
    EXPECT_EQ(First.Pixel(3, 1), Rgb(255, 255, 255));

    GIF->SetTransparent(true);
    EXPECT_TRUE(GIF->Transparent());
    // The transparency flag does not change what this draw produces in either state.
    EXPECT_EQ(DrawnInto(*GIF, 4, 2), First);
    GIF->SetTransparent(false);
    EXPECT_EQ(DrawnInto(*GIF, 4, 2), First);
}

TEST_F(GifPicture, AssignFromAnotherGIFSharesTheHolder) {
    auto Source = std::make_unique<TGIFImage>();
    TMemoryStream In = StreamOf(BlackWhite());
    Source->LoadFromStream(In);
    TGIFImage Copy;
    Copy.Assign(Source.get());
    EXPECT_TRUE(Copy.Equals(Source.get()));
    EXPECT_TRUE(Source->Equals(&Copy));
    // Assign shares one data holder between the two objects rather than giving each its own.
    EXPECT_EQ(Copy.DataHolder(), Source->DataHolder());
    EXPECT_EQ(Copy.DataHolder()->RefCount(), 2);
    EXPECT_FALSE(Copy.Equals(nullptr));

    const TCapture Expected = DrawnInto(*Source, 2, 1);
    TGIFImage Decoded;
    Decoded.Assign(Source.get()); // takes the source's main bitmap as it is
    EXPECT_EQ(DrawnImageKey(Decoded), Source->Frame(0)->ImageKey());

    // Source, Copy and Decoded held the holder (count 3), so after Source is destroyed the count
    // is 2 and Copy still draws and stores the same GIF.
    Source.reset();
    EXPECT_EQ(Copy.DataHolder()->RefCount(), 2);
    EXPECT_EQ(DrawnInto(Copy, 2, 1), Expected);
    EXPECT_EQ(StoredForm(Copy), LengthPrefixed(BlackWhite()));
}

TEST_F(GifPicture, AssignFromABitmapDrawsItAndStoresNoGIF) {
    auto Source = LoadGIF(BlackWhite());
    TBitmap Bitmap;
    Source->AssignTo(&Bitmap); // decodes
    EXPECT_EQ(Bitmap.ImageKey(), Source->Frame(0)->ImageKey());

    TGIFImage GIF;
    // Assigning a bitmap makes the object non-empty with the bitmap's width, yet the stored form
    // stays a zero length because there are no GIF bytes.
    GIF.Assign(&Bitmap);
    EXPECT_FALSE(GIF.Empty());
    EXPECT_EQ(GIF.Width(), 2);
    EXPECT_EQ(StoredForm(GIF), (TBytes{0, 0, 0, 0}));
    EXPECT_EQ(DrawnImageKey(GIF), Bitmap.ImageKey());
}

TEST_F(GifPicture, AssignFromItselfChangesNothing) {
    auto GIF = LoadGIF(BlackWhite());
    TGIFData* Holder = GIF->DataHolder();
    // Self-assignment keeps the holder at count 1, and the decoded frame stays usable.
    GIF->Assign(GIF.get());
    EXPECT_EQ(GIF->DataHolder(), Holder);
    EXPECT_EQ(Holder->RefCount(), 1);
    EXPECT_EQ(Decode(*GIF), std::nullopt);
    EXPECT_EQ(GIF->FrameCount(), 1);
}

TEST_F(GifPicture, SecondLoadOrAssignDropsTheOldFrames) {
    auto GIF = LoadGIF(FileOf({OneImage(1), OneImage(2)}));
    ASSERT_FALSE(Decode(*GIF));
    ASSERT_EQ(GIF->FrameCount(), 2);
    // Two decoded frames start the animation, so an interval is set.
    EXPECT_NE(GIF->FrameIntervalMs(), 0);

    TMemoryStream In = StreamOf(BlackWhite());
    // A new load drops the frames and the interval, and Width falls back to the logical screen
    // until the next decode gives the frame's 2.
    GIF->LoadFromStream(In);
    EXPECT_EQ(GIF->FrameCount(), 0);
    EXPECT_EQ(GIF->FrameIntervalMs(), 0);
    EXPECT_EQ(GIF->Width(), 7);
    ASSERT_FALSE(Decode(*GIF));
    EXPECT_EQ(GIF->Width(), 2);

    auto Other = LoadGIF(FileOf({OneImage(3)}));
    // Assign drops the old frames too; decoding then yields the other file's single pixel index 3.
    GIF->Assign(Other.get());
    EXPECT_EQ(GIF->FrameCount(), 0);
    ASSERT_FALSE(Decode(*GIF));
    EXPECT_EQ(FrameIndices(*GIF->Frame(0)), TBytes{3});
}

// Ticks holds pairs of one-based frame number and interval in milliseconds.
struct TAnimationCase {
    const char* Name;
    std::vector<int> Delays; // hundredths, one graphic control per entry, before image i
    std::vector<std::pair<int, int>> Ticks; // frame and interval after each tick
};

void PrintTo(const TAnimationCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class Animation : public ::testing::TestWithParam<TAnimationCase> {};

TEST_P(Animation, TicksStepThroughTheFramesWithTheirDelays) {
    const TAnimationCase& Case = GetParam();
    TBytes Bytes = ScreenWithTable();
    for (int i = 0; i < 3; ++i) {
        // Images with no entry in Delays get no graphic control extension, so only their default
        // delay applies.
        const int Delay = i < static_cast<int>(Case.Delays.size())
                              ? Case.Delays[static_cast<std::size_t>(i)]
                              : -1;
        const TBytes Image = OneImage(i + 1, Delay);
        Bytes.insert(Bytes.end(), Image.begin(), Image.end());
    }
    Bytes.push_back(0x3B);
    auto GIF = LoadGIF(Bytes);
    int Changes = 0;
    GIF->OnChange = [&](TGraphic*) { ++Changes; };

    // The draw that decodes shows the first frame; then the last frame is current.
    TBitmap Drawn;
    GIF->AssignTo(&Drawn);
    EXPECT_EQ(FrameIndices(Drawn), TBytes{1});
    // Decoding ends on frame 3. In every case here the interval is then 100 ms, whatever the
    // delays, and the timer runs.
    EXPECT_EQ(GIF->CurrentFrameNumber(), 3);
    EXPECT_EQ(GIF->FrameIntervalMs(), 100);
    EXPECT_TRUE(GIF->Timer()->Enabled());
    EXPECT_EQ(GIF->Timer()->Interval(), 100u);

    // Each tick moves one frame around the cycle 1, 2, 3, 1 and sets the interval to that frame's
    // delay times 10. A delay of 5 hundredths becomes 50 ms, and a frame without a graphic control
    // gets 100 ms.
    for (std::size_t i = 0; i < Case.Ticks.size(); ++i) {
        SCOPED_TRACE(i);
        Tick(*GIF);
        EXPECT_EQ(GIF->CurrentFrameNumber(), Case.Ticks[i].first);
        EXPECT_EQ(GIF->FrameIntervalMs(), Case.Ticks[i].second);
        EXPECT_EQ(GIF->Timer()->Interval(), static_cast<unsigned>(Case.Ticks[i].second));
        EXPECT_TRUE(GIF->Timer()->Enabled());
        EXPECT_EQ(DrawnImageKey(*GIF), GIF->Frame(Case.Ticks[i].first - 1)->ImageKey());
    }
    // Each tick fires OnChange exactly once.
    EXPECT_EQ(Changes, static_cast<int>(Case.Ticks.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Delays, Animation,
    ::testing::Values(TAnimationCase{"OwnDelays",
                                     {10, 20, 30},
                                     {{1, 100}, {2, 200}, {3, 300}, {1, 100}, {2, 200}}},
                      TAnimationCase{"OneDelay", {5}, {{1, 50}, {2, 100}, {3, 100}, {1, 50}}},
                      TAnimationCase{"NoDelays", {}, {{1, 100}, {2, 100}, {3, 100}, {1, 100}}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(GifPicture, SingleFrameStartsNoTimer) {
    auto GIF = LoadGIF(BlackWhite());
    // One frame sets no interval, so the timer stays off.
    ASSERT_FALSE(Decode(*GIF));
    EXPECT_EQ(GIF->FrameIntervalMs(), 0);
    EXPECT_FALSE(GIF->Timer()->Enabled());
    TGIFImage Empty;
    Tick(Empty); // a stray tick without frames leaves CurrentFrame alone
    EXPECT_EQ(Empty.CurrentFrameNumber(), 0);
}

TEST_F(GifPicture, DecodingErrorLeavesTheFramesMadeAndIsNotRepeated) {
    // The third image has only clear and end codes and no pixel, which the decoder rejects as a
    // bad code.
    const TBytes Bad = Concat(
        {GifBytes::ImageDescriptor(1, 1, 0), GifBytes::CodedImageData(2, {{Clear, 3}, {End, 3}})});
    auto GIF = LoadGIF(FileOf({OneImage(1, 10), OneImage(2, 20), Bad}));
    // The two frames made before the error stay, with their two delays and frame 2 current. The
    // interval is 0, so nothing animates.
    EXPECT_EQ(Decode(*GIF), "Bad code");
    EXPECT_EQ(GIF->FrameCount(), 2);
    EXPECT_EQ(GIF->CurrentFrameNumber(), 2);
    EXPECT_EQ(GIF->DelayList().size(), 2u);
    EXPECT_EQ(GIF->FrameIntervalMs(), 0);
    // The failure is not retried: a second decode reports nothing, and the object draws the second
    // frame.
    EXPECT_EQ(Decode(*GIF), std::nullopt);
    EXPECT_EQ(DrawnImageKey(*GIF), GIF->Frame(1)->ImageKey());
    EXPECT_EQ(GIF->Width(), 1);

    // Even when the first image fails, a main bitmap exists, drawing does not raise, and the
    // object is not empty.
    auto FirstFails = LoadGIF(FileOf({Bad}));
    EXPECT_EQ(Decode(*FirstFails), "Bad code");
    EXPECT_TRUE(FirstFails->HasMainBitmap());
    EXPECT_NO_THROW(DrawnInto(*FirstFails, 2, 2));
    EXPECT_FALSE(FirstFails->Empty());
}

TEST_F(GifPicture, PaletteComesFromTheMainBitmapAndTheHeldHandleIsDeleted) {
    // Counting GDI objects before and after the block shows that destroying the image deletes the
    // palette handle it held.
    const int Before = GdiObjectCount();
    {
        auto GIF = LoadGIF(BlackWhite());
        // Before decoding there is no main bitmap to take a palette from, so the handle is 0.
        EXPECT_EQ(GIF->GetPalette(), 0u);
        ASSERT_FALSE(Decode(*GIF));
        const TPaletteHandle Own = GIF->GetPalette();
        ASSERT_NE(Own, 0u);
        // Entries 1 and 3 come from the file's table entries, white and blue.
        EXPECT_EQ(GetPaletteEntries(Own)[1], 0xFFFFFFFFu);
        EXPECT_EQ(GetPaletteEntries(Own)[3], 0xFF0000FFu);

        int Changes = 0;
        GIF->OnChange = [&](TGraphic*) { ++Changes; };
        GIF->SetPaletteModified(false);
        const TPaletteHandle Given = CreatePalette({});
        // A new palette handle fires OnChange once, sets PaletteModified and drops the main
        // bitmap.
        GIF->SetPalette(Given);
        EXPECT_EQ(Changes, 1);
        EXPECT_TRUE(GIF->PaletteModified());
        EXPECT_FALSE(GIF->HasMainBitmap());
        GIF->SetPalette(Given); // the same handle again: nothing
        EXPECT_EQ(Changes, 1);
    }
    EXPECT_EQ(GdiObjectCount(), Before);
}

TEST_F(GifPicture, ClipboardSavesTheCurrentFrameAndLoadsIntoANewMainBitmap) {
    auto GIF = LoadGIF(BlackWhite());
    TClipboardFormat Format = 0;
    THandle Data = 0;
    TPaletteHandle Palette = 0;
    // Saving to the clipboard decodes first, so one frame exists afterward, and hands back a
    // bitmap format.
    GIF->SaveToClipboardFormat(Format, Data, Palette);
    EXPECT_EQ(Format, BitmapClipboardFormat);
    EXPECT_EQ(GIF->FrameCount(), 1);

    TGIFImage Target;
    // Loading the clipboard bitmap creates a main bitmap that draws like the source's current
    // frame.
    Target.LoadFromClipboardFormat(Format, Data, Palette);
    EXPECT_TRUE(Target.HasMainBitmap());
    EXPECT_EQ(Target.Width(), 2);
    EXPECT_EQ(DrawnInto(Target, 2, 1), DrawnInto(*GIF, 2, 1));
    // The handles from SaveToClipboardFormat are deleted here, and both deletions succeed.
    EXPECT_TRUE(DeleteObject(Data));
    EXPECT_TRUE(DeleteObject(Palette));
}

TEST_F(GifPicture, WritingAndResizingAreAbstractAndOtherClassesCannotBeAssigned) {
    auto GIF = LoadGIF(BlackWhite());
    TMemoryStream Out;
    // The GIF object cannot encode or resize: SaveToStream, SetWidth and SetHeight all raise
    // EAbstractError.
    EXPECT_THROW(GIF->SaveToStream(Out), EAbstractError);
    EXPECT_THROW(GIF->SetWidth(3), EAbstractError);
    EXPECT_THROW(GIF->SetHeight(3), EAbstractError);
    const auto File = std::filesystem::temp_directory_path() / "zahlorin-gif-save-test.gif";
    try {
        GIF->SaveToFile(File.string());
        ADD_FAILURE() << "saved";
    } catch (const EAbstractError& E) {
        EXPECT_EQ(E.message(), "Abstract method called: TGIFImage.SaveToStream");
    }
    // SaveToFile creates the file before SaveToStream raises, so an empty file is left behind and
    // removed here.
    EXPECT_TRUE(std::filesystem::exists(File));
    EXPECT_EQ(std::filesystem::file_size(File), 0u);
    std::filesystem::remove(File);

    TOtherGraphic Other;
    try {
        // Assigning an unrelated graphic class raises EConvertError naming both classes, as
        // AssignTo does in the other direction.
        GIF->Assign(&Other);
        ADD_FAILURE() << "assigned";
    } catch (const EConvertError& E) {
        EXPECT_EQ(E.message(), "Cannot assign a TOtherGraphic to a TGIFImage");
    }
    EXPECT_THROW(GIF->AssignTo(&Other), EConvertError);
    // The refused assignments left the object able to decode.
    EXPECT_FALSE(Decode(*GIF)); // still usable
}

TEST_F(GifPicture, RegisteredUnderGifAndFoundByExtensionAndName) {
    // The extension lookup is given ".GIF" with a dot and in upper case, and still finds the GIF
    // class.
    const auto ByExtension = TPicture::FindFileFormat(".GIF");
    ASSERT_TRUE(ByExtension);
    EXPECT_EQ(ByExtension->Name, "TGIFImage");
    ASSERT_TRUE(TPicture::FindGraphicClass("TGIFImage"));
    bool Described = false;
    // The format list holds a lowercase "gif" entry with its description.
    for (const auto& Format : TPicture::FileFormats())
        Described |= Format.Extension == "gif" && Format.Description == "GIF Image File";
    EXPECT_TRUE(Described);

    const auto File = std::filesystem::temp_directory_path() / "zahlorin-gif-load-test.gif";
    {
        const TBytes Bytes = FileOf({OneImage(1), OneImage(2)});
        std::ofstream(File, std::ios::binary)
            .write(reinterpret_cast<const char*>(Bytes.data()),
                   static_cast<std::streamsize>(Bytes.size()));
    }
    TPicture Picture;
    int Changes = 0;
    Picture.OnChange = [&](TPicture*) { ++Changes; };
    // The picture picks the graphic class by the file's extension.
    Picture.LoadFromFile(File.string());
    std::filesystem::remove(File);
    auto* GIF = dynamic_cast<TGIFImage*>(Picture.Graphic());
    ASSERT_NE(GIF, nullptr);
    ASSERT_FALSE(Decode(*GIF));
    const int AfterLoad = Changes;
    // A frame change on the graphic reaches the picture's own OnChange, once per tick.
    Tick(*GIF); // the picture passes the frame's change on
    EXPECT_EQ(Changes, AfterLoad + 1);

    // After unregistering, both lookups fail; the class is registered again before TearDown
    // unregisters it.
    UnregisterGIFImage();
    EXPECT_FALSE(TPicture::FindFileFormat("gif"));
    EXPECT_FALSE(TPicture::FindGraphicClass("TGIFImage"));
    RegisterGIFImage();
}

} // namespace
