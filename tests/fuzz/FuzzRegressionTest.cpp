// Files that once crashed, hung, ran out of memory or upset a sanitizer in one of our readers
// (or in another GIF decoder) go through the same calls as the fuzz target of that reader
// (fuzz/*Exercise.cpp); the reader may refuse them with its own exceptions but must not
// crash. The sanitizer build of the tests checks the same files under AddressSanitizer and
// UBSan.
//
// data/TARGET/ holds what our fuzzers found; the third-party crash suites of GIF decoders
// come from the corpus (ZAHLORIN_CORPUS_DIR) when it is there.

#include "fuzz/BmpExercise.h"
#include "fuzz/GifExercise.h"
#include "fuzz/JpegExercise.h"
#include "fuzz/StoredPictureExercise.h"
#include "tests/CorpusSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using TExercise = void (*)(const std::uint8_t*, std::size_t);

struct TTarget {
    const char* Name; // the folder under data/, as fuzz/run.sh names the target
    TExercise Exercise;
};

const TTarget Targets[] = {
    {"gif", ExerciseGIF},
    {"jpeg", ExerciseJPEG},
    {"bmp", ExerciseBMP},
    {"stored_picture", ExerciseStoredPicture},
};

struct TCase {
    const TTarget* Target;
    fs::path File;
};

void PrintTo(const TCase& Case, std::ostream* Out) {
    *Out << Case.File.string();
}

// The third-party crash suites, all for the GIF reader.
const std::vector<fs::path> CorpusFolders = {
    CorpusFolder() / "libnsgif" / "ns-afl-gif",
    CorpusFolder() / "image-gif" / "crashtest",
    CorpusFolder() / "image-gif" / "stall",
};

void AddFiles(std::vector<TCase>& Cases, const TTarget& Target, const fs::path& Folder) {
    if (!fs::is_directory(Folder))
        return;
    std::vector<fs::path> Files;
    for (const fs::directory_entry& Entry : fs::directory_iterator(Folder))
        if (Entry.is_regular_file() && Entry.path().filename() != "README.md")
            Files.push_back(Entry.path());
    std::sort(Files.begin(), Files.end());
    for (const fs::path& File : Files)
        Cases.push_back({&Target, File});
}

std::vector<TCase> FoundCases() {
    std::vector<TCase> Cases;
    for (const TTarget& Target : Targets)
        AddFiles(Cases, Target, fs::path(ZAHLORIN_TEST_DATA_DIR) / Target.Name);
    return Cases;
}

std::vector<TCase> CorpusCases() {
    std::vector<TCase> Cases;
    for (const fs::path& Folder : CorpusFolders)
        AddFiles(Cases, Targets[0], Folder);
    return Cases;
}

std::vector<std::uint8_t> ReadFile(const fs::path& Path) {
    std::ifstream In(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

// A test name from the target, the folder unless it is the target's, and the file name:
// letters and digits only.
std::string CaseName(const testing::TestParamInfo<TCase>& Info) {
    const std::string Target = Info.param.Target->Name;
    const std::string Folder = Info.param.File.parent_path().filename().string();
    std::string Name =
        Target + "_" + (Folder == Target ? "" : Folder + "_") + Info.param.File.filename().string();
    for (char& C : Name)
        if (!std::isalnum(static_cast<unsigned char>(C)))
            C = '_';
    return Name;
}

class FuzzRegression : public testing::TestWithParam<TCase> {};

TEST_P(FuzzRegression, DoesNotCrash) {
    const std::vector<std::uint8_t> Bytes = ReadFile(GetParam().File);
    ASSERT_FALSE(Bytes.empty()) << GetParam().File;
    GetParam().Target->Exercise(Bytes.data(), Bytes.size());
}

// Either list may be empty: a target without findings, a checkout without the corpus.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FuzzRegression);
INSTANTIATE_TEST_SUITE_P(Found, FuzzRegression, testing::ValuesIn(FoundCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Corpus, FuzzRegression, testing::ValuesIn(CorpusCases()), CaseName);

// The crash suites must all be there with the corpus, or the cases above would silently
// shrink; without the corpus this says, once, that they were not run.
TEST(Corpus, CrashSuitesAreThere) {
    ZAHLORIN_SKIP_WITHOUT_CORPUS();
    for (const fs::path& Folder : CorpusFolders) {
        SCOPED_TRACE(Folder);
        std::vector<TCase> Cases;
        AddFiles(Cases, Targets[0], Folder);
        EXPECT_FALSE(Cases.empty());
    }
}

// Every folder of findings belongs to a target, so no file is left out of the replay.
TEST(FuzzRegressionData, EveryFolderIsATarget) {
    for (const fs::directory_entry& Entry : fs::directory_iterator(ZAHLORIN_TEST_DATA_DIR)) {
        if (!Entry.is_directory())
            continue;
        const std::string Name = Entry.path().filename().string();
        EXPECT_TRUE(std::any_of(std::begin(Targets), std::end(Targets), [&](const TTarget& Target) {
            return Name == Target.Name;
        })) << Name;
    }
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
