// Files that once crashed, hung or upset a sanitizer in this or another GIF decoder go
// through loading, decoding, drawing and the stored form round trip (ExerciseGIF); the
// picture class may refuse them with its own exceptions but must not crash. The sanitizer
// build of the tests checks the same files under AddressSanitizer and UBSan.
//
// data/ holds what our fuzzer found; the other folders are third-party crash suites.

#include "fuzz/GifExercise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path CorpusDir = ZAHLORIN_CORPUS_DIR;

// Every regular file of these folders is one case.
const std::vector<fs::path> CaseFolders = {
    ZAHLORIN_TEST_DATA_DIR,
    CorpusDir / "libnsgif" / "ns-afl-gif",
    CorpusDir / "image-gif" / "crashtest",
    CorpusDir / "image-gif" / "stall",
};

std::vector<fs::path> CaseFiles() {
    std::vector<fs::path> Files;
    for (const fs::path& Folder : CaseFolders) {
        if (!fs::is_directory(Folder))
            continue;
        for (const fs::directory_entry& Entry : fs::directory_iterator(Folder))
            if (Entry.is_regular_file() && Entry.path().filename() != "README.md")
                Files.push_back(Entry.path());
    }
    std::sort(Files.begin(), Files.end());
    return Files;
}

std::vector<std::uint8_t> ReadFile(const fs::path& Path) {
    std::ifstream In(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

// A test name from the folder and file name: letters and digits only, others become '_'.
std::string CaseName(const testing::TestParamInfo<fs::path>& Info) {
    std::string Name =
        Info.param.parent_path().filename().string() + "_" + Info.param.filename().string();
    for (char& C : Name)
        if (!std::isalnum(static_cast<unsigned char>(C)))
            C = '_';
    return Name;
}

class FuzzRegression : public testing::TestWithParam<fs::path> {};

TEST_P(FuzzRegression, DoesNotCrash) {
    const std::vector<std::uint8_t> Bytes = ReadFile(GetParam());
    ExerciseGIF(Bytes.data(), Bytes.size());
}

INSTANTIATE_TEST_SUITE_P(Files, FuzzRegression, testing::ValuesIn(CaseFiles()), CaseName);

// The third-party suites must be there, or the cases above would silently shrink.
TEST(FuzzRegressionSuites, AreComplete) {
    for (const fs::path& Folder : CaseFolders)
        EXPECT_TRUE(fs::is_directory(Folder)) << Folder;
    EXPECT_GE(CaseFiles().size(), 285u);
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
