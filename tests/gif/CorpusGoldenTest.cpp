// Frames checked against palette indices written by another program (Wuffs' goldens in the
// corpus; for our own file, the generator that wrote it), and cut-off copies of such files.

#include "GifTestSupport.h"
#include "tests/CorpusSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

const std::string Wuffs = std::string(ZAHLORIN_CORPUS_DIR) + "/wuffs/";

struct TGolden {
    const char* Gif;
    int Frame;
    const char* Indexes;
};

void PrintTo(const TGolden& Golden, std::ostream* Out) {
    *Out << Golden.Indexes;
}

// Wuffs' .indexes files: one byte per pixel of one frame.
class WuffsIndexes : public ::testing::TestWithParam<TGolden> {};

TEST_P(WuffsIndexes, FrameEqualsTheGolden) {
    ZAHLORIN_SKIP_WITHOUT_CORPUS();
    const TGolden& Golden = GetParam();
    auto GIF = LoadGIF(ReadFileBytes(Wuffs + Golden.Gif));
    ASSERT_FALSE(Decode(*GIF));
    ASSERT_LT(Golden.Frame, GIF->FrameCount());
    EXPECT_TRUE(FrameIndices(*GIF->Frame(Golden.Frame)) == ReadFileBytes(Wuffs + Golden.Indexes));
}

std::vector<TGolden> Goldens() {
    std::vector<TGolden> All = {{"bricks-dither.gif", 0, "bricks-dither.indexes"},
                                {"bricks-gray.gif", 0, "bricks-gray.indexes"},
                                {"bricks-nodither.gif", 0, "bricks-nodither.indexes"}};
    static std::vector<std::string> Names;
    for (int i = 0; i < 15; ++i) {
        char Name[40];
        std::snprintf(Name, sizeof Name, "muybridge-frame-%03d.indexes", i);
        Names.emplace_back(Name);
    }
    for (int i = 0; i < 15; ++i)
        All.push_back({"muybridge.gif", i, Names[static_cast<std::size_t>(i)].c_str()});
    return All;
}

INSTANTIATE_TEST_SUITE_P(Corpus, WuffsIndexes, ::testing::ValuesIn(Goldens()));

const std::string Data = std::string(ZAHLORIN_TEST_DATA_DIR) + "/";

// The same idea on a file of ours: data/make-fixtures.py writes own-golden.gif (bands, noise
// that fills the code table several times in an interlaced frame with a local table, a small
// frame placed inside the screen) and the indices of each frame beside it.
TEST(Fixtures, OwnGoldenFramesEqualTheGoldens) {
    auto GIF = LoadGIF(ReadFileBytes(Data + "own-golden.gif"));
    ASSERT_FALSE(Decode(*GIF));
    ASSERT_EQ(GIF->FrameCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(FrameIndices(*GIF->Frame(i)) ==
                    ReadFileBytes(Data + "own-golden-frame-" + std::to_string(i) + ".indexes"));
    }
}

struct TWholeFile {
    bool InCorpus;
    const char* Name;
};

void PrintTo(const TWholeFile& File, std::ostream* Out) {
    *Out << File.Name;
}

// Every prefix of a file either decodes or raises EGifException, and the frames it makes
// are the whole file's first frames.
class Truncated : public ::testing::TestWithParam<TWholeFile> {};

TEST_P(Truncated, EveryPrefixGivesTheLeadingFramesOrAnError) {
    if (GetParam().InCorpus)
        ZAHLORIN_SKIP_WITHOUT_CORPUS();
    const std::string Folder = GetParam().InCorpus ? CorpusFolder().string() + "/" : Data;
    const TBytes Whole = ReadFileBytes(Folder + GetParam().Name);
    auto Full = LoadGIF(Whole);
    ASSERT_FALSE(Decode(*Full));
    std::vector<TBytes> Expected;
    for (int i = 0; i < Full->FrameCount(); ++i)
        Expected.push_back(FrameIndices(*Full->Frame(i)));

    for (std::size_t Size = 6; Size < Whole.size(); ++Size) {
        SCOPED_TRACE(Size);
        auto Part =
            LoadGIF(TBytes(Whole.begin(), Whole.begin() + static_cast<std::ptrdiff_t>(Size)));
        Decode(*Part);
        ASSERT_LE(Part->FrameCount(), Full->FrameCount());
        for (int i = 0; i < Part->FrameCount(); ++i)
            ASSERT_TRUE(FrameIndices(*Part->Frame(i)) == Expected[static_cast<std::size_t>(i)]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, Truncated,
    ::testing::Values(TWholeFile{true, "wuffs/muybridge.gif"},
                      TWholeFile{true, "wuffs/animated-red-blue.gif"},
                      TWholeFile{true, "wuffs/hippopotamus.interlaced.gif"},
                      TWholeFile{true, "peterdn-gif-test-suite/animated_loop_interlaced.gif"}));
INSTANTIATE_TEST_SUITE_P(Fixtures, Truncated,
                         ::testing::Values(TWholeFile{false, "own-golden.gif"}));

} // namespace
