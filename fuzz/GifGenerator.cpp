#include "fuzz/GifGenerator.h"

#include <algorithm>
#include <random>
#include <utility>

namespace fuzzing {

namespace {

using TRandom = std::mt19937;

std::uint32_t Below(TRandom& Random, std::uint32_t Bound) {
    return Bound == 0 ? 0 : std::uniform_int_distribution<std::uint32_t>(0, Bound - 1)(Random);
}

bool OneIn(TRandom& Random, std::uint32_t N) {
    return Below(Random, N) == 0;
}

void PutU16(TBytes& Out, std::uint32_t Value) {
    Out.push_back(static_cast<std::uint8_t>(Value));
    Out.push_back(static_cast<std::uint8_t>(Value >> 8));
}

// A size of a screen or an image: mostly small, sometimes one pixel or the largest values.
std::uint32_t PickSize(TRandom& Random) {
    switch (Below(Random, 8)) {
    case 0:
        return 1;
    case 1:
        return 4096;
    case 2:
        return 65535;
    case 3:
        return Below(Random, 65536);
    default:
        return 1 + Below(Random, 64);
    }
}

// Writes LZW codes least significant bit first and follows the code size as a decoder does:
// after a clear code it is the minimum size plus one; every code after the first adds a
// table entry, and the size grows once the next free entry reaches 2^size (at most 12), so
// that the next code may name it; with a minimum size of 1 that is right after the first.
class TCodeWriter {
public:
    explicit TCodeWriter(int MinCodeSize) : FMin(MinCodeSize) { Reset(); }

    int ClearCode() const { return 1 << FMin; }
    int EndCode() const { return ClearCode() + 1; }
    int NextFree() const { return FNext; }
    bool TableFull() const { return FNext >= 4096; }
    std::size_t Size() const { return FOut.size(); }

    void Clear() {
        Put(ClearCode());
        Reset();
    }
    void Code(int Value) {
        Put(Value);
        if (FHavePrevious && FNext < 4096)
            ++FNext;
        FHavePrevious = true;
        if (FNext >= 1 << FWidth && FWidth < 12)
            ++FWidth;
    }
    void End() { Put(EndCode()); }
    TBytes Finish() {
        if (FBits > 0)
            FOut.push_back(static_cast<std::uint8_t>(FAcc));
        FAcc = 0;
        FBits = 0;
        return std::move(FOut);
    }

private:
    void Reset() {
        FWidth = FMin + 1;
        FNext = ClearCode() + 2;
        FHavePrevious = false;
    }
    void Put(int Value) {
        FAcc |= static_cast<std::uint32_t>(Value & ((1 << FWidth) - 1)) << FBits;
        FBits += FWidth;
        while (FBits >= 8) {
            FOut.push_back(static_cast<std::uint8_t>(FAcc));
            FAcc >>= 8;
            FBits -= 8;
        }
    }

    int FMin;
    int FWidth = 0;
    int FNext = 0;
    bool FHavePrevious = false;
    std::uint32_t FAcc = 0;
    int FBits = 0;
    TBytes FOut;
};

// An LZW code stream of about Budget bytes for a code size of MinCodeSize (1..11).
TBytes CodeStream(TRandom& Random, int MinCodeSize, std::size_t Budget) {
    TCodeWriter Writer(MinCodeSize);
    const int Literals = 1 << MinCodeSize;
    const std::uint32_t Kind = Below(Random, 6);
    const bool ClearWhenFull = !OneIn(Random, 3);
    Writer.Clear();
    switch (Kind) {
    case 0: // one pixel, then the end code: an image left almost empty
        Writer.Code(static_cast<int>(Below(Random, Literals)));
        break;
    case 1:   // each code the string before it plus one pixel: the largest expansion
    case 2: { // the same without clear codes once the table is full
        Writer.Code(static_cast<int>(Below(Random, Literals)));
        while (Writer.Size() < Budget) {
            if (!Writer.TableFull()) {
                Writer.Code(Writer.NextFree());
            } else if (Kind == 1 && ClearWhenFull) {
                Writer.Clear();
                Writer.Code(static_cast<int>(Below(Random, Literals)));
            } else {
                Writer.Code(4095); // the longest string, over and over
            }
        }
        break;
    }
    case 3: // literals only, with a clear code now and then
        while (Writer.Size() < Budget) {
            if (Writer.TableFull() && ClearWhenFull)
                Writer.Clear();
            Writer.Code(static_cast<int>(Below(Random, Literals)));
        }
        break;
    default: // any code up to the next free one, sometimes one past it (a bad code)
        Writer.Code(static_cast<int>(Below(Random, Literals)));
        while (Writer.Size() < Budget) {
            if (OneIn(Random, 500))
                Writer.Clear();
            if (Writer.TableFull() && ClearWhenFull && OneIn(Random, 4))
                Writer.Clear();
            int Code = static_cast<int>(Below(Random, std::min(Writer.NextFree() + 1, 4096)));
            if (Code == Writer.ClearCode() || Code == Writer.EndCode())
                Code = 0;
            if (OneIn(Random, 2000))
                Code = Writer.NextFree() + 1;
            Writer.Code(Code);
            if (Writer.TableFull() && !ClearWhenFull)
                Writer.Code(4095);
        }
        break;
    }
    if (!OneIn(Random, 4))
        Writer.End();
    TBytes Stream = Writer.Finish();
    if (OneIn(Random, 8) && !Stream.empty())
        Stream.resize(Below(Random, static_cast<std::uint32_t>(Stream.size())));
    return Stream;
}

// Data in sub-blocks: mostly 255 bytes each, sometimes of random sizes; a zero-length block
// ends them, unless this one is left out.
void PutSubBlocks(TRandom& Random, TBytes& Out, const TBytes& Data) {
    const bool RandomSizes = OneIn(Random, 4);
    for (std::size_t At = 0; At < Data.size();) {
        const std::size_t Length =
            std::min<std::size_t>(Data.size() - At, RandomSizes ? 1 + Below(Random, 255) : 255);
        Out.push_back(static_cast<std::uint8_t>(Length));
        Out.insert(Out.end(), Data.begin() + static_cast<std::ptrdiff_t>(At),
                   Data.begin() + static_cast<std::ptrdiff_t>(At + Length));
        At += Length;
    }
    if (!OneIn(Random, 16))
        Out.push_back(0);
}

TBytes SubBlockPayload(const TBytes& Blocks) {
    TBytes Data;
    for (std::size_t At = 0; At < Blocks.size() && Blocks[At] != 0;) {
        const std::size_t Length = std::min<std::size_t>(Blocks[At], Blocks.size() - At - 1);
        Data.insert(Data.end(), Blocks.begin() + static_cast<std::ptrdiff_t>(At + 1),
                    Blocks.begin() + static_cast<std::ptrdiff_t>(At + 1 + Length));
        At += 1 + Length;
    }
    return Data;
}

void PutColourTable(TRandom& Random, TBytes& Out, int Bits) {
    for (int i = 0; i < 3 << (Bits + 1); ++i)
        Out.push_back(static_cast<std::uint8_t>(Below(Random, 256)));
}

// One block of a GIF file after the screen descriptor, kept as its bytes. For an image the
// descriptor (with its colour table) and the minimum code size are apart from the code
// stream, which is kept without its framing.
struct TBlock {
    enum TKind { Extension, Image, Trailer, Other } Kind = Other;
    TBytes Head;    // introducer up to the code size byte, or the whole block
    TBytes Payload; // an image's code stream, unframed
};

struct TFile {
    TBytes Header; // signature, screen descriptor, global table
    std::vector<TBlock> Blocks;
};

std::size_t SkipSubBlocks(const TBytes& Data, std::size_t At) {
    while (At < Data.size() && Data[At] != 0)
        At += 1 + Data[At];
    return std::min(At + 1, Data.size());
}

TFile Parse(const TBytes& Data) {
    TFile File;
    std::size_t At = std::min<std::size_t>(13, Data.size());
    if (Data.size() >= 13 && (Data[10] & 0x80))
        At = std::min(Data.size(), At + (3u << ((Data[10] & 7) + 1)));
    File.Header.assign(Data.begin(), Data.begin() + static_cast<std::ptrdiff_t>(At));
    while (At < Data.size()) {
        TBlock Block;
        std::size_t End = Data.size();
        if (Data[At] == 0x3B) {
            Block.Kind = TBlock::Trailer;
            End = At + 1;
        } else if (Data[At] == 0x21 && At + 2 < Data.size()) {
            Block.Kind = TBlock::Extension;
            End = SkipSubBlocks(Data, At + 2);
        } else if (Data[At] == 0x2C && At + 10 < Data.size()) {
            std::size_t Codes = At + 10;
            if (Data[At + 9] & 0x80)
                Codes += 3u << ((Data[At + 9] & 7) + 1);
            if (Codes < Data.size()) {
                Block.Kind = TBlock::Image;
                End = SkipSubBlocks(Data, Codes + 1);
                Block.Head.assign(Data.begin() + static_cast<std::ptrdiff_t>(At),
                                  Data.begin() + static_cast<std::ptrdiff_t>(Codes + 1));
                Block.Payload =
                    SubBlockPayload(TBytes(Data.begin() + static_cast<std::ptrdiff_t>(Codes + 1),
                                           Data.begin() + static_cast<std::ptrdiff_t>(End)));
                File.Blocks.push_back(std::move(Block));
                At = End;
                continue;
            }
        }
        Block.Head.assign(Data.begin() + static_cast<std::ptrdiff_t>(At),
                          Data.begin() + static_cast<std::ptrdiff_t>(End));
        File.Blocks.push_back(std::move(Block));
        At = End;
    }
    return File;
}

TBytes Serialize(TRandom& Random, const TFile& File) {
    TBytes Out = File.Header;
    for (const TBlock& Block : File.Blocks) {
        Out.insert(Out.end(), Block.Head.begin(), Block.Head.end());
        if (Block.Kind == TBlock::Image)
            PutSubBlocks(Random, Out, Block.Payload);
    }
    return Out;
}

int CodeSizeFor(TRandom& Random, int TableBits) {
    if (OneIn(Random, 16))
        return static_cast<int>(Below(Random, 13)); // also the invalid 0 and 12
    if (OneIn(Random, 6))
        return 1;
    return std::max(2, TableBits + 1);
}

TBlock MakeImage(TRandom& Random, std::uint32_t ScreenWidth, std::uint32_t ScreenHeight,
                 std::size_t Budget, int GlobalBits) {
    TBlock Block;
    Block.Kind = TBlock::Image;
    TBytes& Out = Block.Head;
    Out.push_back(0x2C);
    const bool Inside = !OneIn(Random, 4);
    PutU16(Out, Inside ? 0 : Below(Random, 65536));
    PutU16(Out, Inside ? 0 : Below(Random, 65536));
    PutU16(Out, OneIn(Random, 2) ? ScreenWidth : PickSize(Random));
    PutU16(Out, OneIn(Random, 2) ? ScreenHeight : PickSize(Random));
    const bool Local = OneIn(Random, 4);
    const int LocalBits = static_cast<int>(Below(Random, 8));
    Out.push_back(
        static_cast<std::uint8_t>((Local ? 0x80 | LocalBits : 0) | (OneIn(Random, 4) ? 0x40 : 0)));
    if (Local)
        PutColourTable(Random, Out, LocalBits);
    const int CodeSize = CodeSizeFor(Random, Local ? LocalBits : GlobalBits);
    Out.push_back(static_cast<std::uint8_t>(CodeSize));
    Block.Payload = CodeStream(Random, std::clamp(CodeSize, 1, 11), Budget);
    return Block;
}

TBlock MakeExtension(TRandom& Random, bool First) {
    TBlock Block;
    Block.Kind = TBlock::Extension;
    TBytes& Out = Block.Head;
    if (First && OneIn(Random, 2)) { // the looping application extension
        const std::uint8_t Loop[] = {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S',  'C',
                                     'A',  'P',  'E',  '2', '.', '0', 0x03, 0x01};
        Out.assign(std::begin(Loop), std::end(Loop));
        PutU16(Out, Below(Random, 4));
        Out.push_back(0);
    } else if (OneIn(Random, 8)) { // a comment
        Out = {0x21, 0xFE, 0x05, 'f', 'u', 'z', 'z', '!', 0x00};
    } else { // graphic control: disposal, transparency, delay
        Out = {0x21, 0xF9, 0x04,
               static_cast<std::uint8_t>(Below(Random, 8) << 2 | Below(Random, 2))};
        PutU16(Out, Below(Random, 4) == 0 ? Below(Random, 65536) : Below(Random, 10));
        Out.push_back(static_cast<std::uint8_t>(Below(Random, 256)));
        Out.push_back(0);
    }
    return Block;
}

} // namespace

TBytes GenerateGif(std::uint32_t Seed, std::size_t MaxSize) {
    TRandom Random(Seed);
    TFile File;
    TBytes& Header = File.Header;
    const char* Signature = OneIn(Random, 4) ? "GIF87a" : "GIF89a";
    Header.assign(Signature, Signature + 6);
    const std::uint32_t Width = PickSize(Random);
    const std::uint32_t Height = PickSize(Random);
    PutU16(Header, Width);
    PutU16(Header, Height);
    const bool Global = !OneIn(Random, 4);
    const int GlobalBits = static_cast<int>(Below(Random, 8));
    Header.push_back(static_cast<std::uint8_t>((Global ? 0x80 : 0) | 0x70 | GlobalBits));
    Header.push_back(static_cast<std::uint8_t>(Below(Random, 256)));
    Header.push_back(0);
    if (Global)
        PutColourTable(Random, Header, GlobalBits);

    std::uint32_t Frames = 1;
    switch (Below(Random, 4)) {
    case 0:
        Frames = 2 + Below(Random, 8);
        break;
    case 1:
        Frames = 50 + Below(Random, 3000);
        break;
    default:
        break;
    }
    const std::size_t Budget = std::max<std::size_t>(MaxSize / 2, 64);
    const std::size_t PerFrame = std::max<std::size_t>(Budget / Frames, 4);
    std::size_t Written = Header.size();
    for (std::uint32_t i = 0; i < Frames && Written < Budget; ++i) {
        if (!OneIn(Random, 3)) {
            File.Blocks.push_back(MakeExtension(Random, i == 0));
            Written += File.Blocks.back().Head.size();
        }
        File.Blocks.push_back(MakeImage(Random, Width, Height,
                                        1 + Below(Random, static_cast<std::uint32_t>(PerFrame)),
                                        Global ? GlobalBits : 1));
        Written += File.Blocks.back().Head.size() + File.Blocks.back().Payload.size() * 256 / 255;
        if (OneIn(Random, 32)) { // stray bytes between blocks
            TBlock Stray;
            Stray.Head.assign(1 + Below(Random, 4), static_cast<std::uint8_t>(Below(Random, 256)));
            File.Blocks.push_back(std::move(Stray));
        }
    }
    if (!OneIn(Random, 10)) {
        TBlock Trailer;
        Trailer.Kind = TBlock::Trailer;
        Trailer.Head = {0x3B};
        File.Blocks.push_back(std::move(Trailer));
    }
    TBytes Out = Serialize(Random, File);
    if (Out.size() > MaxSize)
        Out.resize(MaxSize);
    return Out;
}

TBytes MutateGif(const TBytes& Data, std::size_t MaxSize, std::uint32_t Seed,
                 const TByteMutator& Mutate) {
    TRandom Random(Seed);
    if (Data.size() < 13 || OneIn(Random, 8))
        return GenerateGif(Random(), MaxSize);
    TFile File = Parse(Data);
    std::vector<std::size_t> Images;
    for (std::size_t i = 0; i < File.Blocks.size(); ++i)
        if (File.Blocks[i].Kind == TBlock::Image)
            Images.push_back(i);
    const int GlobalBits = File.Header.size() > 10 ? (File.Header[10] & 7) : 1;
    const std::uint32_t ScreenWidth =
        File.Header.size() > 9 ? (File.Header[6] | File.Header[7] << 8) : 1;
    const std::uint32_t ScreenHeight =
        File.Header.size() > 9 ? (File.Header[8] | File.Header[9] << 8) : 1;
    auto AnyImage = [&]() -> TBlock* {
        return Images.empty() ? nullptr : &File.Blocks[Images[Below(Random, Images.size())]];
    };

    switch (Below(Random, 9)) {
    case 0: // a new code stream for an image
        if (TBlock* Image = AnyImage()) {
            const int CodeSize = std::clamp<int>(Image->Head.back(), 1, 11);
            Image->Payload = CodeStream(Random, CodeSize, 1 + Below(Random, MaxSize / 2 + 1));
        }
        break;
    case 1: // an image's code stream changed by the byte mutator, then reframed
    case 2:
        if (TBlock* Image = AnyImage())
            Image->Payload = Mutate(Image->Payload, MaxSize / 2);
        break;
    case 3: // an image's descriptor changed by the byte mutator
        if (TBlock* Image = AnyImage()) {
            TBytes Head = Mutate(Image->Head, Image->Head.size() + 4);
            if (Head.size() >= 11)
                Image->Head = std::move(Head);
        }
        break;
    case 4: { // a frame repeated many times
        if (TBlock* Image = AnyImage()) {
            const TBlock Copy = *Image;
            // No more copies than the file may hold, so the mutator itself stays small.
            const std::size_t Each = Copy.Head.size() + Copy.Payload.size() + 2;
            const auto Fit =
                static_cast<std::uint32_t>(std::clamp<std::size_t>(MaxSize / Each, 1, 2000));
            const std::size_t Times = 1 + Below(Random, Fit);
            const auto At = File.Blocks.begin() + static_cast<std::ptrdiff_t>(Images.back() + 1);
            File.Blocks.insert(At, Times, Copy);
        }
        break;
    }
    case 5: // a new image, or a block dropped
        if (OneIn(Random, 2) || File.Blocks.empty()) {
            const auto At = Below(Random, static_cast<std::uint32_t>(File.Blocks.size() + 1));
            File.Blocks.insert(File.Blocks.begin() + At,
                               MakeImage(Random, ScreenWidth, ScreenHeight,
                                         1 + Below(Random, MaxSize / 4 + 1), GlobalBits));
        } else {
            File.Blocks.erase(File.Blocks.begin() +
                              Below(Random, static_cast<std::uint32_t>(File.Blocks.size())));
        }
        break;
    case 6: // the screen or an image gets one of the interesting sizes
        if (File.Header.size() >= 10 && OneIn(Random, 2)) {
            const std::uint32_t Size = PickSize(Random);
            const std::size_t At = OneIn(Random, 2) ? 6 : 8;
            File.Header[At] = static_cast<std::uint8_t>(Size);
            File.Header[At + 1] = static_cast<std::uint8_t>(Size >> 8);
        } else if (TBlock* Image = AnyImage()) {
            const std::uint32_t Size = PickSize(Random);
            const std::size_t At = 5 + 2 * Below(Random, 2);
            Image->Head[At] = static_cast<std::uint8_t>(Size);
            Image->Head[At + 1] = static_cast<std::uint8_t>(Size >> 8);
        }
        break;
    case 7: // another minimum code size
        if (TBlock* Image = AnyImage())
            Image->Head.back() = static_cast<std::uint8_t>(CodeSizeFor(Random, GlobalBits));
        break;
    default: { // the trailer dropped, or stray bytes put between blocks
        auto Trailer = std::find_if(File.Blocks.begin(), File.Blocks.end(),
                                    [](const TBlock& B) { return B.Kind == TBlock::Trailer; });
        if (Trailer != File.Blocks.end() && OneIn(Random, 2)) {
            File.Blocks.erase(Trailer);
        } else {
            TBlock Stray;
            Stray.Head.assign(1 + Below(Random, 8), static_cast<std::uint8_t>(Below(Random, 256)));
            File.Blocks.insert(File.Blocks.begin() + Below(Random, static_cast<std::uint32_t>(
                                                                       File.Blocks.size() + 1)),
                               std::move(Stray));
        }
        break;
    }
    }
    TBytes Out = Serialize(Random, File);
    if (Out.size() > MaxSize)
        Out.resize(MaxSize);
    return Out;
}

} // namespace fuzzing
