// Decoding speed of the GIF picture class against giflib, stb_image and Qt's own GIF reader,
// the same in-memory files side by side. BM_Ours/<file> loads the bytes into a TGIFImage and
// takes its bitmap (the first use decodes every image into a BMP image and a bitmap);
// BM_Giflib runs DGifSlurp (palette indices per image), BM_Stb stbi_load_gif_from_memory
// and BM_Qt a QImageReader (both compose every frame into a full-size colour image). They
// report decoded megapixels per second ("MP/s", the sum of every image's width × height).
//
// --interleaved[=ROUNDS] measures instead: per file, the decoders take turns for ROUNDS
// (21) rounds, and the table gives each one's median CPU time per decode and ours ÷ each.
// Before that every decoder decodes each file once; a decoder that makes a different
// number of frames than ours is shown, and its ratio is marked as not the same work.
// See bench/README.md.

#include "bench/GiflibCodec.h"
#include "gif/EGifException.h"
#include "gif/TGIFImage.h"
#include "platform/Exception.h"
#include "platform/TBitmap.h"
#include "platform/TMemoryStream.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <benchmark/benchmark.h>
#include <stb_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#if defined(__ELF__)
// A decoder linked in by hand beside these for a measurement (bench/README.md): returns
// the number of frames it decoded, or -1 when it rejects the file.
extern "C" int ExtraGifDecode(const unsigned char* Data, std::size_t Size) __attribute__((weak));
extern "C" const char* ExtraGifDecoderName() __attribute__((weak));
#endif

namespace {

constexpr std::array<const char*, 10> CorpusFiles = {
    "wuffs/harvesters.gif",   "wuffs/hibiscus.regular.gif",     "wuffs/hibiscus.primitive.gif",
    "wuffs/bricks-gray.gif",  "wuffs/bricks-dither.gif",        "wuffs/gifplayer-muybridge.gif",
    "wuffs/hat.gif",          "wuffs/hippopotamus.regular.gif", "wuffs/muybridge.gif",
    "wuffs/pjw-thumbnail.gif"};
constexpr int GeneratedWidth = 4000;
constexpr int GeneratedHeight = 3000;

struct TInput {
    std::string Name;
    std::vector<std::uint8_t> Bytes;
    // The same bytes for ours, which loads from a stream.
    std::shared_ptr<TMemoryStream> Stream;
};

void PrepareStream(TInput& Input) {
    Input.Stream = std::make_shared<TMemoryStream>();
    Input.Stream->Write(Input.Bytes.data(), static_cast<std::int64_t>(Input.Bytes.size()));
}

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
TOursResult DecodeOurs(const TInput& Input) {
    TMemoryStream& File = *Input.Stream;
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

// Frames made, or -1 when the file is rejected before the first.
int DecodeStb(const TInput& Input) {
    const std::vector<std::uint8_t>& Bytes = Input.Bytes;
    int* Delays = nullptr;
    int Width = 0, Height = 0, Frames = 0, Channels = 0;
    stbi_uc* Pixels = stbi_load_gif_from_memory(Bytes.data(), static_cast<int>(Bytes.size()),
                                                &Delays, &Width, &Height, &Frames, &Channels, 0);
    if (Pixels == nullptr)
        return -1;
    stbi_image_free(Pixels);
    stbi_image_free(Delays);
    return Frames;
}

int DecodeQt(const TInput& Input) {
    const std::vector<std::uint8_t>& Bytes = Input.Bytes;
    const QByteArray Data = QByteArray::fromRawData(reinterpret_cast<const char*>(Bytes.data()),
                                                    static_cast<qsizetype>(Bytes.size()));
    QBuffer Buffer;
    Buffer.setData(Data);
    Buffer.open(QIODevice::ReadOnly);
    QImageReader Reader(&Buffer, "gif");
    int Frames = 0;
    for (;;) {
        const QImage Image = Reader.read();
        if (Image.isNull())
            break;
        ++Frames;
    }
    return Frames == 0 ? -1 : Frames;
}

struct TDecoder {
    std::string Name;
    std::function<int(const TInput&)> Decode; // frames, or -1
};

// The decoders besides ours that take part (--against=NAME,...); all when empty.
std::string Against;

std::vector<TDecoder> Decoders() {
    std::vector<TDecoder> List = {
        {"Ours", [](const TInput& Input) { return DecodeOurs(Input).Frames; }},
        {"Giflib",
         [](const TInput& Input) {
             const giflib::SlurpResult Result = giflib::Slurp(Input.Bytes);
             return Result.pixels < 0 ? -1 : Result.images;
         }},
        {"Stb", DecodeStb},
        {"Qt", DecodeQt}};
#if defined(__ELF__)
    if (ExtraGifDecode != nullptr && ExtraGifDecoderName != nullptr)
        List.push_back({ExtraGifDecoderName(), [](const TInput& Input) {
                            return ExtraGifDecode(Input.Bytes.data(), Input.Bytes.size());
                        }});
#endif
    if (!Against.empty())
        std::erase_if(List, [](const TDecoder& Decoder) {
            return Decoder.Name != "Ours" &&
                   ("," + Against + ",").find("," + Decoder.Name + ",") == std::string::npos;
        });
    return List;
}

void Report(benchmark::State& State, long long PixelsPerRun) {
    State.counters["MP/s"] = benchmark::Counter(static_cast<double>(PixelsPerRun) *
                                                    static_cast<double>(State.iterations()) / 1e6,
                                                benchmark::Counter::kIsRate);
}

void BenchOurs(benchmark::State& State, const TInput& Input) {
    TOursResult Result;
    try {
        for (auto _ : State) {
            Result = DecodeOurs(Input);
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

// Another decoder, counted with the pixels of ours.
void BenchOther(benchmark::State& State, const TDecoder& Decoder, const TInput& Input,
                long long Pixels) {
    int Frames = 0;
    for (auto _ : State) {
        Frames = Decoder.Decode(Input);
        benchmark::DoNotOptimize(Frames);
    }
    if (Frames < 0) {
        State.SkipWithError((Decoder.Name + " rejects the file").c_str());
        return;
    }
    Report(State, Pixels);
}

double CpuSeconds() {
    timespec T{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &T);
    return static_cast<double>(T.tv_sec) + static_cast<double>(T.tv_nsec) * 1e-9;
}

double Median(std::vector<double> Values) {
    std::sort(Values.begin(), Values.end());
    const std::size_t N = Values.size();
    return N % 2 == 1 ? Values[N / 2] : (Values[N / 2 - 1] + Values[N / 2]) / 2;
}

// Per file: each decoder in turn decodes it Batch times a round (Batch chosen so that a
// round of ours takes about 5 ms of CPU), Rounds rounds; medians of the CPU time per decode.
void RunInterleaved(const std::vector<TInput>& Inputs, int Rounds) {
    const std::vector<TDecoder> List = Decoders();
    std::printf("CPU time per decode, median of %d rounds in turn; ratio = ours ÷ each\n\n",
                Rounds);
    std::printf("| file | frames |");
    for (const TDecoder& Decoder : List)
        std::printf(" %s ms |", Decoder.Name.c_str());
    for (std::size_t i = 1; i < List.size(); ++i)
        std::printf(" ÷ %s |", List[i].Name.c_str());
    std::printf("\n|---|---:|");
    for (std::size_t i = 0; i < 2 * List.size() - 1; ++i)
        std::printf("---:|");
    std::printf("\n");
    for (const TInput& Input : Inputs) {
        std::vector<int> Frames;
        for (const TDecoder& Decoder : List)
            Frames.push_back(Decoder.Decode(Input));
        const double Start = CpuSeconds();
        int Probe = 0;
        while (CpuSeconds() - Start < 0.005 || Probe == 0) {
            List[0].Decode(Input);
            ++Probe;
        }
        const int Batch = std::max(1, Probe);
        std::vector<std::vector<double>> Times(List.size());
        for (int Round = 0; Round < Rounds; ++Round)
            for (std::size_t d = 0; d < List.size(); ++d) {
                const double T0 = CpuSeconds();
                for (int b = 0; b < Batch; ++b)
                    benchmark::DoNotOptimize(List[d].Decode(Input));
                Times[d].push_back((CpuSeconds() - T0) / Batch);
            }
        std::vector<double> Medians;
        for (const auto& T : Times)
            Medians.push_back(Median(T) * 1e3);
        std::printf("| %s | %d |", Input.Name.c_str(), Frames[0]);
        for (double M : Medians)
            std::printf(" %.4g |", M);
        for (std::size_t d = 1; d < List.size(); ++d) {
            if (Frames[d] != Frames[0])
                std::printf(" (%s: %d frames) |", List[d].Name.c_str(), Frames[d]);
            else
                std::printf(" %.2f |", Medians[0] / Medians[d]);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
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
// otherwise give ours back to the kernel after every iteration (two buffers of 12 MB for a
// 4000 x 3000 image: the stored bytes and the BMP image, whose memory the frame's bitmap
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

// --interleaved or --interleaved=ROUNDS, taken out of the arguments; 0 when absent.
int InterleavedRounds(int& argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string Arg = argv[i];
        if (Arg.rfind("--interleaved", 0) != 0)
            continue;
        std::copy(argv + i + 1, argv + argc, argv + i);
        --argc;
        return Arg.size() > 14 && Arg[13] == '=' ? std::max(1, std::stoi(Arg.substr(14))) : 21;
    }
    return 0;
}

// --against=NAME,... taken out of the arguments.
void TakeAgainst(int& argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string Arg = argv[i];
        if (Arg.rfind("--against=", 0) != 0)
            continue;
        Against = Arg.substr(10);
        std::copy(argv + i + 1, argv + argc, argv + i);
        --argc;
        return;
    }
}

} // namespace

int main(int argc, char** argv) {
    KeepFreedMemory(argc, argv);
    TakeAgainst(argc, argv);
    const int Rounds = InterleavedRounds(argc, argv);
    std::vector<TInput> Inputs;
    bool Missing = false;
    for (const char* File : CorpusFiles) {
        TInput Input{std::string(File).substr(std::string(File).rfind('/') + 1),
                     ReadFile(std::string(ZAHLORIN_CORPUS_DIR) + "/" + File), nullptr};
        if (Input.Bytes.empty())
            Missing = true;
        else
            Inputs.push_back(std::move(Input));
    }
    if (Missing)
        std::cerr << "gif_bench: corpus files missing in " << ZAHLORIN_CORPUS_DIR
                  << "; measuring the generated image only\n";
    Inputs.push_back(
        {"noisy-" + std::to_string(GeneratedWidth) + "x" + std::to_string(GeneratedHeight) + ".gif",
         giflib::EncodeNoisyImage(GeneratedWidth, GeneratedHeight), nullptr});

    // Where ours stops with an error, every side decodes just the images ours made instead,
    // so that one row compares the same work.
    std::vector<long long> Pixels;
    for (TInput& Input : Inputs) {
        PrepareStream(Input);
        TOursResult Result = DecodeOurs(Input);
        if (!Result.Error.empty() && Result.Frames > 0) {
            std::vector<std::uint8_t> Part = FirstImages(Input.Bytes, Result.Frames);
            if (!Part.empty()) {
                Input.Name.insert(Input.Name.rfind('.'), "-first" + std::to_string(Result.Frames));
                Input.Bytes = std::move(Part);
                PrepareStream(Input);
                Result = DecodeOurs(Input);
            }
        }
        Pixels.push_back(Result.Pixels);
    }

    if (Rounds > 0) {
        RunInterleaved(Inputs, Rounds);
        return 0;
    }
    static const std::vector<TDecoder> List = Decoders();
    for (std::size_t i = 0; i < Inputs.size(); ++i) {
        benchmark::RegisterBenchmark(("BM_Ours/" + Inputs[i].Name).c_str(), BenchOurs, Inputs[i])
            ->Unit(benchmark::kMillisecond);
        for (std::size_t d = 1; d < List.size(); ++d)
            benchmark::RegisterBenchmark(("BM_" + List[d].Name + "/" + Inputs[i].Name).c_str(),
                                         BenchOther, List[d], Inputs[i], Pixels[i])
                ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
