// Corpus files checked against expectations nobody here wrote, and cut-off copies.

#include "GifTestSupport.h"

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

// Every prefix of a file either decodes or raises EGifException, and the frames it makes
// are the whole file's first frames.
class Truncated : public ::testing::TestWithParam<const char*> {};

TEST_P(Truncated, EveryPrefixGivesTheLeadingFramesOrAnError) {
    const TBytes Whole = ReadFileBytes(std::string(ZAHLORIN_CORPUS_DIR) + "/" + GetParam());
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

INSTANTIATE_TEST_SUITE_P(Corpus, Truncated,
                         ::testing::Values("wuffs/muybridge.gif", "wuffs/animated-red-blue.gif",
                                           "wuffs/hippopotamus.interlaced.gif",
                                           "peterdn-gif-test-suite/animated_loop_interlaced.gif"));

} // namespace
