// Decoding speed of the GIF picture class against giflib, the same in-memory files side by
// side. BM_Ours/<file> loads the bytes into a TGIFImage and takes its bitmap (the first use
// decodes every image into a BMP and a QImage); BM_Giflib/<file> runs DGifSlurp, which only
// produces palette indices. Both report decoded megapixels per second ("MP/s", the sum of
// every image's width × height). See bench/README.md.

#include "bench/GiflibCodec.h"
#include "gif/EGifException.h"
#include "gif/TGIFImage.h"
#include "platform/Exception.h"
#include "platform/TBitmap.h"
#include "platform/TMemoryStream.h"

#include <benchmark/benchmark.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr std::array<const char*, 3> CorpusFiles = {
    "wuffs/harvesters.gif", "wuffs/hibiscus.regular.gif", "wuffs/gifplayer-muybridge.gif"};
constexpr int GeneratedSide = 2000;

struct TInput {
    std::string Name;
    std::vector<std::uint8_t> Bytes;
};

std::vector<std::uint8_t> ReadFile(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

struct TOursResult {
    long long Pixels = 0;
    int Frames = 0;
    std::string Error;
};

// Load, first decode, frames made. A decoding error keeps the frames made before it, as
// the picture does; they are what is counted then.
TOursResult DecodeOurs(TMemoryStream& File) {
    File.SetPosition(0);
    TGIFImage GIF;
    GIF.LoadFromStream(File);
    TOursResult Result;
    try {
        TBitmap First;
        GIF.AssignTo(&First);
    } catch (const EGifException& Error) {
        Result.Error = Error.what();
    }
    Result.Frames = GIF.FrameCount();
    for (int i = 0; i < GIF.FrameCount(); ++i)
        Result.Pixels += static_cast<long long>(GIF.Frame(i)->Width()) * GIF.Frame(i)->Height();
    return Result;
}

void Report(benchmark::State& State, long long PixelsPerRun) {
    State.counters["MP/s"] = benchmark::Counter(static_cast<double>(PixelsPerRun) *
                                                    static_cast<double>(State.iterations()) / 1e6,
                                                benchmark::Counter::kIsRate);
}

void BenchOurs(benchmark::State& State, const TInput& Input) {
    TMemoryStream File;
    File.Write(Input.Bytes.data(), static_cast<std::int64_t>(Input.Bytes.size()));
    TOursResult Result;
    try {
        for (auto _ : State) {
            Result = DecodeOurs(File);
            benchmark::DoNotOptimize(Result.Pixels);
        }
    } catch (const Exception& Error) {
        State.SkipWithError(Error.what());
        return;
    }
    if (!Result.Error.empty())
        State.SetLabel("\"" + Result.Error + "\" after " + std::to_string(Result.Frames) +
                       " images");
    Report(State, Result.Pixels);
}

void BenchGiflib(benchmark::State& State, const TInput& Input) {
    long long Pixels = 0;
    for (auto _ : State) {
        Pixels = giflib::SlurpPixels(Input.Bytes);
        benchmark::DoNotOptimize(Pixels);
    }
    if (Pixels < 0) {
        State.SkipWithError("giflib rejects the file");
        return;
    }
    Report(State, Pixels);
}

// The file up to the end of image Count, then the trailer; empty when the file is not
// well formed that far. Header and blocks as in the GIF89a standard.
std::vector<std::uint8_t> FirstImages(const std::vector<std::uint8_t>& File, int Count) {
    const std::size_t End = File.size();
    auto TableBytes = [](std::uint8_t Flags) {
        return (Flags & 0x80) != 0 ? std::size_t{3} << ((Flags & 7) + 1) : 0;
    };
    auto SkipSubBlocks = [&](std::size_t P) {
        while (P < End && File[P] != 0)
            P += File[P] + std::size_t{1};
        return P + 1;
    };
    if (End < 13)
        return {};
    std::size_t P = 13 + TableBytes(File[10]);
    for (int Images = 0; P < End && Images < Count;) {
        if (File[P] == 0x21) {
            P = SkipSubBlocks(P + 2);
        } else if (File[P] == 0x2C && P + 10 < End) {
            P = SkipSubBlocks(P + 10 + TableBytes(File[P + 9]) + 1);
            ++Images;
        } else {
            return {};
        }
        if (Images == Count && P <= End) {
            std::vector<std::uint8_t> Cut(File.begin(), File.begin() + static_cast<long>(P));
            Cut.push_back(0x3B);
            return Cut;
        }
    }
    return {};
}

// Freed memory stays with the process, as in a long-running program's heap. glibc would
// otherwise give ours back to the kernel after every iteration (two buffers of 4 MB for a
// 2000 x 2000 image: the stored bytes and the BMP image, whose memory the frame's QImage
// takes over), and the loop would time page faults as well as decoding.
// --default-malloc keeps glibc's own policy.
void KeepFreedMemory(int& argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--default-malloc") {
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            return;
        }
#ifdef __GLIBC__
    // 32 MiB is the largest mmap threshold glibc accepts on 64-bit systems.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
}

} // namespace

int main(int argc, char** argv) {
    KeepFreedMemory(argc, argv);
    std::vector<TInput> Inputs;
    for (const char* File : CorpusFiles) {
        TInput Input{std::string(File).substr(std::string(File).rfind('/') + 1),
                     ReadFile(std::string(ZAHLORIN_CORPUS_DIR) + "/" + File)};
        if (Input.Bytes.empty()) {
            std::cerr << "gif_bench: cannot read " << ZAHLORIN_CORPUS_DIR << '/' << File << '\n';
            return 1;
        }
        Inputs.push_back(std::move(Input));
    }
    Inputs.push_back(
        {"noisy-" + std::to_string(GeneratedSide) + "x" + std::to_string(GeneratedSide) + ".gif",
         giflib::EncodeNoisyImage(GeneratedSide, GeneratedSide)});

    // Where ours stops with an error, both sides also decode just the images ours made, so
    // that one pair of results covers the same work.
    for (std::size_t i = 0, n = Inputs.size(); i < n; ++i) {
        TMemoryStream File;
        File.Write(Inputs[i].Bytes.data(), static_cast<std::int64_t>(Inputs[i].Bytes.size()));
        const TOursResult Result = DecodeOurs(File);
        if (Result.Error.empty() || Result.Frames == 0)
            continue;
        TInput Part{Inputs[i].Name, FirstImages(Inputs[i].Bytes, Result.Frames)};
        if (Part.Bytes.empty())
            continue;
        Part.Name.insert(Part.Name.rfind('.'), "-first" + std::to_string(Result.Frames));
        Inputs.push_back(std::move(Part));
    }

    for (const TInput& Input : Inputs) {
        benchmark::RegisterBenchmark(("BM_Ours/" + Input.Name).c_str(), BenchOurs, Input)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_Giflib/" + Input.Name).c_str(), BenchGiflib, Input)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
