// Every GIF of the third-party corpus through our decoder and through giflib's DGifSlurp
// (the oracle): where both accept a file, every frame's palette indices must be equal; where
// only one accepts it, the file must be listed in Differences with the reason. Each file is
// decoded once, so this is also the corpus run under the sanitizers. The corpus lives outside
// this repository; the fixtures in data/ show each kind of difference without it.

#include "GifTestSupport.h"
#include "tests/CorpusSupport.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const fs::path CorpusDir = ZAHLORIN_CORPUS_DIR;

// Every result key is a path relative to this folder, so entries in the tables below must be
// written in that form, such as "wuffs/gifplayer-muybridge.gif".
struct TDecodeResult {
    // True only when the whole file decoded without error. Our decoder can still fill Frames while
    // this is false, with the frames it made before the error.
    bool Accepted = false;
    std::string Error;
    std::vector<TBytes> Frames; // palette indices of each frame, top row first
    // This is parallel to Frames, with one width and height pair per frame. Comparing it first
    // proves both decoders made the same number of frames of the same shape.
    std::vector<std::pair<int, int>> Sizes;
};

// This is a read cursor over bytes it does not own. Bytes must outlive the giflib handle that uses
// it, which holds because DecodeWithGiflib closes the handle before returning.
struct TMemoryReader {
    const TBytes* Bytes;
    std::size_t Pos = 0;
};

// This is the input callback for giflib. It copies at most Count bytes and returns how many it
// copied. With 10 bytes left and Count 16, it copies 10; the next call copies 0, which is how
// giflib sees the end of the data.
int ReadFromMemory(GifFileType* File, GifByteType* Buffer, int Count) {
    auto* Reader = static_cast<TMemoryReader*>(File->UserData);
    const std::size_t N =
        std::min<std::size_t>(static_cast<std::size_t>(Count), Reader->Bytes->size() - Reader->Pos);
    std::memcpy(Buffer, Reader->Bytes->data() + Reader->Pos, N);
    Reader->Pos += N;
    return static_cast<int>(N);
}

TDecodeResult DecodeWithGiflib(const TBytes& Bytes) {
    TDecodeResult Result;
    TMemoryReader Reader{&Bytes};
    int Error = 0;
    // If giflib cannot open the file, Error holds its numeric code, and the result records it with
    // an "open: " prefix.
    GifFileType* File = DGifOpen(&Reader, ReadFromMemory, &Error);
    if (File == nullptr) {
        Result.Error = "open: " + std::to_string(Error);
        return Result;
    }
    // Frames are copied only when the whole slurp succeeds, so a giflib rejection never carries
    // partial frames.
    if (DGifSlurp(File) == GIF_OK) {
        Result.Accepted = true;
        for (int i = 0; i < File->ImageCount; ++i) {
            const SavedImage& Image = File->SavedImages[i];
            // The frame size is multiplied in size_t so that large frames cannot overflow int. For
            // example, 4096 x 4096 gives 16777216 indices.
            const auto N = static_cast<std::size_t>(Image.ImageDesc.Width) *
                           static_cast<std::size_t>(Image.ImageDesc.Height);
            Result.Frames.emplace_back(Image.RasterBits, Image.RasterBits + N);
            Result.Sizes.emplace_back(Image.ImageDesc.Width, Image.ImageDesc.Height);
        }
    } else {
        Result.Error = "slurp: " + std::to_string(File->Error);
    }
    // Closing frees the saved images, so RasterBits must be copied out before this point. The
    // close runs on both the success and the failure path.
    DGifCloseFile(File, &Error);
    return Result;
}

TDecodeResult DecodeWithOurs(const TBytes& Bytes) {
    TDecodeResult Result;
    // LoadGIF throws EGifException for errors found while loading, such as a bad signature. Errors
    // found while decoding come back from Decode as a message instead, and an empty optional means
    // the file was accepted.
    try {
        auto GIF = LoadGIF(Bytes);
        const auto Error = Decode(*GIF);
        Result.Accepted = !Error;
        Result.Error = Error.value_or("");
        // Frames are collected even after a decode error, so they match whatever the decoder kept.
        for (int i = 0; i < GIF->FrameCount(); ++i) {
            Result.Frames.push_back(FrameIndices(*GIF->Frame(i)));
            Result.Sizes.emplace_back(GIF->Frame(i)->Width(), GIF->Frame(i)->Height());
        }
    } catch (const EGifException& E) {
        Result.Error = E.message();
    }
    return Result;
}

// The walk is recursive and keeps only regular files whose extension is exactly ".gif". Sorting
// fixes the order in which files are decoded.
std::vector<fs::path> GIFsIn(const fs::path& Folder) {
    std::vector<fs::path> Files;
    for (const auto& Entry : fs::recursive_directory_iterator(Folder))
        if (Entry.is_regular_file() && Entry.path().extension() == ".gif")
            Files.push_back(Entry.path());
    std::sort(Files.begin(), Files.end());
    return Files;
}

std::string Relative(const fs::path& File, const fs::path& Folder) {
    return fs::relative(File, Folder).string();
}

// Files where our decoder and giflib disagree about accepting the file, on purpose.
struct TDifference {
    // This is matched against result keys by exact string comparison.
    const char* File;
    // This records what our decoder does with the file. In Differences, giflib is required to do
    // the opposite. For AcceptedBadFiles, only File and Reason are read.
    bool OursAccepts;
    const char* Reason;
};

// The reasons are shared by several entries and appear in the failure trace of the file they
// explain.
constexpr const char* NoGlobalTable = "no global colour table: we require one, giflib does not";
constexpr const char* DeferredClear =
    "the code table fills and the data goes on without a clear code (a deferred clear): we "
    "require the clear code, giflib keeps the full table";
constexpr const char* NoImage =
    "no image at all: we decode it into zero frames, giflib requires an image";
constexpr const char* NotIntroducer =
    "a byte that is no block introducer: we pass it over, giflib stops with an error";
constexpr const char* NoTrailer =
    "the data ends after a complete block without a trailer: we keep what was decoded, giflib "
    "reports a read error";
constexpr const char* EarlyEnd =
    "the end code comes before the image is full: the missing rows are index 0, giflib reports "
    "the data as too short";

// Each entry here must match exactly one decoded file. A file that is renamed or removed from the
// corpus therefore fails the check, just as an unlisted disagreement does.
const TDifference Differences[] = {
    {"image-gif/samples/gifplayer-muybridge.gif", false, DeferredClear},
    {"image-gif/samples/sample_big.gif", false, NoGlobalTable},
    {"image-gif/samples/set_hsts.gif", false,
     "LZW minimum code size 1: we accept 2 to 9 only, giflib accepts 1"},
    {"libnsgif/ns-afl-gif/id:000009,orig:id:000542,src:000080,op:havoc,rep:4.gif", true,
     NotIntroducer},
    {"libnsgif/ns-afl-gif/id:000032,orig:id:000458,src:000005,op:arith8,pos:25,val:+26,+cov.gif",
     true, NoImage},
    {"libnsgif/ns-afl-gif/id:000034,orig:id:000461,src:000005,op:arith8,pos:33,val:+15,+cov.gif",
     true, NoImage},
    {"libnsgif/ns-afl-gif/id:000041,orig:id:000472,src:000005,op:havoc,rep:16.gif", true,
     NotIntroducer},
    {"libnsgif/ns-afl-gif/id:000126,orig:id:000660,src:000460,op:arith8,pos:37,val:+33.gif", true,
     NoTrailer},
    {"libnsgif/ns-afl-gif/id:000256,src:000002+000246,op:splice,rep:2.gif", true, NoTrailer},
    {"libnsgif/ns-afl-gif/id:000331,sync:gif_fuzz03,src:000318.gif", true, NotIntroducer},
    {"libnsgif/ns-afl-gif/id:000673,sync:gif_fuzz03,src:000666.gif", true, NoTrailer},
    {"robert-ancell-gif-test-suite/4095-codes.gif", false, DeferredClear},
    {"robert-ancell-gif-test-suite/high-color.gif", false, NoGlobalTable},
    {"robert-ancell-gif-test-suite/max-size.gif", true, NoImage},
    {"robert-ancell-gif-test-suite/no-data.gif", true, NoImage},
    {"robert-ancell-gif-test-suite/no-global-color-table.gif", false, NoGlobalTable},
    {"robert-ancell-gif-test-suite/zero-height.gif", true, NoImage},
    {"robert-ancell-gif-test-suite/zero-size.gif", true, NoImage},
    {"robert-ancell-gif-test-suite/zero-width.gif", true, NoImage},
    {"wuffs/artificial-gif/empty-palette.gif", false, NoGlobalTable},
    {"wuffs/artificial-gif/no-frames.gif", true, NoImage},
    {"wuffs/artificial-gif/pixel-data-none.gif", true, EarlyEnd},
    {"wuffs/artificial-gif/pixel-data-not-enough.gif", true, EarlyEnd},
    {"wuffs/gifplayer-muybridge.gif", false, DeferredClear},
};

// Files a suite marks as bad (Wuffs: BAD in its checksum list; the robert-ancell suite:
// an image but no frame expected) that we accept on purpose.
const TDifference AcceptedBadFiles[] = {
    {"wuffs/artificial-gif/pixel-data-none.gif", true, EarlyEnd},
    {"wuffs/artificial-gif/pixel-data-not-enough.gif", true, EarlyEnd},
    {"wuffs/artificial-gif/pixel-data-too-much-bad-lzw.gif", true,
     "a bad code after the last row: nothing after the last row is decoded, as in giflib"},
    {"wuffs/artificial-gif/pixel-data-too-much-good-lzw.gif", true,
     "codes after the last row are skipped, as giflib does"},
    {"robert-ancell-gif-test-suite/invalid-colors.gif", true,
     "indices beyond the colour table are kept; the frame's palette has all 256 entries"},
    {"robert-ancell-gif-test-suite/plain-text.gif", true,
     "the plain text extension is passed over and the image after it is decoded"},
};

// The auto parameter makes this a template, so it takes a plain array or a span. It scans linearly
// and returns the first entry whose File equals Name, or nullptr when there is none.
const TDifference* Find(const auto& Table, const std::string& Name) {
    for (const TDifference& Entry : Table)
        if (Name == Entry.File)
            return &Entry;
    return nullptr;
}

// This holds the two decodes of one file. The map keeps file names in sorted order and holds one
// entry per file.
struct TEntry {
    TDecodeResult Ours;
    TDecodeResult Theirs;
};
using TResults = std::map<std::string, TEntry>;

// The files the suites mark as bad: Wuffs lists them as BAD; in the robert-ancell suite they
// hold an image yet expect no frame.
std::vector<std::string> SuiteBadFiles() {
    std::vector<std::string> Files;
    // If this list cannot be opened, no lines are read, and only the five names added below
    // remain.
    std::ifstream List(CorpusDir / "wuffs/nia-checksums-of-gif-data.txt");
    for (std::string Line; std::getline(List, Line);)
        if (Line.rfind("BAD ", 0) == 0)
            Files.push_back("wuffs/" + Line.substr(Line.find("test/data/") + 10));
    for (const char* Name :
         {"invalid-code", "overflow-codes", "overflow-codes-max", "invalid-colors", "plain-text"})
        Files.push_back(std::string("robert-ancell-gif-test-suite/") + Name + ".gif");
    return Files;
}

void ExpectFramesEqualGiflibsWhereBothAccept(const TResults& Results) {
    int Compared = 0;
    for (const auto& [Name, Entry] : Results) {
        // Only files that both decoders accept are compared here. Acceptance itself is checked by
        // ExpectAcceptanceAsGiflibsExceptListedDifferences.
        if (!Entry.Ours.Accepted || !Entry.Theirs.Accepted)
            continue;
        SCOPED_TRACE(Name);
        ++Compared;
        // Equal Sizes means equal frame counts, so indexing Theirs.Frames with i below stays in
        // range. This ASSERT leaves the whole function on the first size mismatch.
        ASSERT_EQ(Entry.Ours.Sizes, Entry.Theirs.Sizes);
        for (std::size_t i = 0; i < Entry.Ours.Frames.size(); ++i)
            EXPECT_TRUE(Entry.Ours.Frames[i] == Entry.Theirs.Frames[i]) << "frame " << i;
    }
    // This guards against a pass in which nothing was compared at all.
    EXPECT_GT(Compared, 0);
}

void ExpectAcceptanceAsGiflibsExceptListedDifferences(const TResults& Results,
                                                      std::span<const TDifference> Listing) {
    for (const auto& [Name, Entry] : Results) {
        // The trace shows each decoder's error text, or "ok", for whichever file fails below.
        SCOPED_TRACE(Name + " ours: " + (Entry.Ours.Accepted ? "ok" : Entry.Ours.Error) +
                     ", giflib: " + (Entry.Theirs.Accepted ? "ok" : Entry.Theirs.Error));
        const TDifference* Listed = Find(Listing, Name);
        if (Listed == nullptr) {
            EXPECT_EQ(Entry.Ours.Accepted, Entry.Theirs.Accepted);
        } else {
            SCOPED_TRACE(Listed->Reason);
            EXPECT_EQ(Entry.Ours.Accepted, Listed->OursAccepts);
            // A listed file must still split the two decoders. If giflib starts to agree with us,
            // the entry fails and has to be removed.
            EXPECT_NE(Entry.Theirs.Accepted, Listed->OursAccepts);
        }
    }
    // This catches stale entries whose file was not decoded.
    for (const TDifference& Entry : Listing)
        EXPECT_EQ(Results.count(Entry.File), 1u) << Entry.File;
}

void ExpectFilesTheSuitesMarkAsBadRejected(const TResults& Results) {
    const std::vector<std::string> Bad = SuiteBadFiles();
    // The five robert-ancell names are always added, so a size above 5 shows that at least one
    // line from the Wuffs list was read.
    ASSERT_GT(Bad.size(), 5u) << "no BAD line in wuffs/nia-checksums-of-gif-data.txt";
    for (const std::string& Name : Bad) {
        SCOPED_TRACE(Name);
        ASSERT_EQ(Results.count(Name), 1u);
        const TDecodeResult& Ours = Results.at(Name).Ours;
        // Only our decoder is checked here. A bad file either has a listed reason and must be
        // accepted, or it must be rejected with a message.
        if (const TDifference* Listed = Find(AcceptedBadFiles, Name)) {
            SCOPED_TRACE(Listed->Reason);
            EXPECT_TRUE(Ours.Accepted);
        } else {
            EXPECT_FALSE(Ours.Accepted);
            EXPECT_FALSE(Ours.Error.empty());
        }
    }
}

TResults DecodeAll(const fs::path& Folder) {
    TResults Results;
    for (const fs::path& File : GIFsIn(Folder)) {
        // Each file is read once, and the same bytes go to both decoders.
        const TBytes Bytes = ReadFileBytes(File.string());
        Results[Relative(File, Folder)] = {DecodeWithOurs(Bytes), DecodeWithGiflib(Bytes)};
    }
    return Results;
}

constexpr const char* CodeSizeOne = "LZW minimum code size 1: we accept 2 to 9 only, giflib "
                                    "accepts 1";

// The fixtures of data/ (made by make-fixtures.py), one for each kind of difference above
// that otherwise only the corpus shows. Both decoders accept own-golden.gif and refuse
// two-frames-then-bad-code.gif.
const TDifference FixtureDifferences[] = {
    {"full-table-no-clear.gif", false, DeferredClear},
    {"min-code-size-1.gif", false, CodeSizeOne},
    {"no-global-table.gif", false, NoGlobalTable},
    {"no-trailer.gif", true, NoTrailer},
    {"stray-byte-between-blocks.gif", true, NotIntroducer},
};

} // namespace

// One case so that each corpus file is decoded once by each decoder (this is also the
// corpus run under the sanitizers).
TEST(Corpus, DecodesLikeGiflibOrAsListedAndRejectsBadFiles) {
    ZAHLORIN_SKIP_WITHOUT_CORPUS();
    // All three checks reuse these results, so no file is decoded twice.
    const TResults Results = DecodeAll(CorpusDir);
    // This stops the test before the checks below could pass with nothing to examine.
    ASSERT_FALSE(Results.empty()) << "no GIF file in " << CorpusDir;
    ExpectFramesEqualGiflibsWhereBothAccept(Results);
    ExpectAcceptanceAsGiflibsExceptListedDifferences(Results, Differences);
    ExpectFilesTheSuitesMarkAsBadRejected(Results);
}

TEST(Fixtures, DecodeLikeGiflibOrAsListed) {
    const TResults Results = DecodeAll(ZAHLORIN_TEST_DATA_DIR);
    // Both decoders accept this fixture, so its presence shows the data folder was found. It also
    // gives the frame comparison at least one file to compare.
    ASSERT_EQ(Results.count("own-golden.gif"), 1u);
    ExpectFramesEqualGiflibsWhereBothAccept(Results);
    ExpectAcceptanceAsGiflibsExceptListedDifferences(Results, FixtureDifferences);
}

// What we keep of the two files giflib refuses: the stray byte is passed over and both
// images (the same 6 x 4 bands) are decoded; without a trailer the one image is there.
TEST(Fixtures, StrayByteAndMissingTrailerKeepEveryImage) {
    const fs::path Data = ZAHLORIN_TEST_DATA_DIR;
    auto Stray = LoadGIF(ReadFileBytes((Data / "stray-byte-between-blocks.gif").string()));
    // Decode returns no message, so the stray byte did not stop decoding.
    ASSERT_FALSE(Decode(*Stray));
    ASSERT_EQ(Stray->FrameCount(), 2);
    const TBytes Bands = FrameIndices(*Stray->Frame(0));
    // The frame is 6 x 4, so it holds 24 indices.
    ASSERT_EQ(Bands.size(), 24u);
    // The image after the stray byte must decode to the same bands as the one before it.
    EXPECT_EQ(FrameIndices(*Stray->Frame(1)), Bands);

    auto NoTrailer = LoadGIF(ReadFileBytes((Data / "no-trailer.gif").string()));
    ASSERT_FALSE(Decode(*NoTrailer));
    ASSERT_EQ(NoTrailer->FrameCount(), 1);
    // Without a trailer, the single image is still kept whole, with the same bands as the
    // stray-byte fixture.
    EXPECT_EQ(FrameIndices(*NoTrailer->Frame(0)), Bands);
}
