#pragma once
// The third-party suites some tests compare against. They live outside this repository
// (ZAHLORIN_CORPUS_DIR, by default ../shared/corpus beside the checkout); without them those
// tests skip, saying where they looked. By convention such a test's suite, or its
// instantiation, is named Corpus, which labels it "corpus" in CTest.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

inline const std::filesystem::path& CorpusFolder() {
    static const std::filesystem::path Dir = ZAHLORIN_CORPUS_DIR;
    return Dir;
}

inline bool HaveCorpus() {
    return std::filesystem::is_directory(CorpusFolder());
}

// The one line a test prints when it skips for want of the suites.
inline std::string CorpusMissing() {
    return "needs the third-party GIF suites, not found at " +
           CorpusFolder().lexically_normal().string() +
           "; configure with -DZAHLORIN_CORPUS_DIR=/path/to/corpus to run it";
}

// Skips the running test when the suites are not there.
#define ZAHLORIN_SKIP_WITHOUT_CORPUS()                                                             \
    do {                                                                                           \
        if (!HaveCorpus())                                                                         \
            GTEST_SKIP() << CorpusMissing();                                                       \
    } while (false)
