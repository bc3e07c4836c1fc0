#include "gif/TLZWDecoder.h"

#include "gif/EGifException.h"
#include "gif/ShortCopy.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int MaxCodeSize = 12;
// Strings of this many pixels or more are copied by memcpy.
constexpr int LongString = 64;
// Images of fewer pixels than this keep the single-pixel path throughout (measured on the
// small files of the benchmark, photo-like ones included: there it is the faster one). In
// larger ones single pixels keep it while the codes since the last choice made at most
// ShortCodesIn / ShortCodesOf pixels per code on average.
constexpr std::int64_t SmallImage = 65536;
constexpr std::int64_t ShortCodesIn = 5;
constexpr std::int64_t ShortCodesOf = 4;

std::uint64_t Load64(const std::uint8_t* P) {
    std::uint64_t V;
    std::memcpy(&V, P, sizeof V); // little-endian host
    return V;
}

} // namespace

//   +0 u8  LZW minimum code size, 2 to 9
//
// Limit: 9 is one above what 8-bit pixels need; a code below ClearCode then stands for the
// pixel of its low 8 bits. giflib refuses sizes above 8; Wuffs accepts up to 8.
//
// Tolerance: data whose first code is not a clear code decodes as if a clear code came
// first: the code table starts empty here, not with what the previous image left.
// giflib does the same.
void TLZWDecoder::StartCodeStream(std::span<const std::uint8_t> Data, std::size_t& Pos) {
    if (Pos >= Data.size())
        RaiseGIFError(TGIFError::UnexpectedEOF);
    MinCodeSize = Data[Pos++];
    if (MinCodeSize < 2 || MinCodeSize > 9)
        RaiseGIFError(TGIFError::BadCodeSize);
    CodeSize = MinCodeSize + 1;
    ClearCode = 1 << MinCodeSize;
    EndCode = ClearCode + 1;
    NextCode = static_cast<std::uint16_t>(EndCode + 1);
    BitsLeft = 0;
    CurrentBits = 0;
    In = Data;
    InPos = Pos;
    BlockPos = BlockEnd = 0;
    DataEnded = DataCut = false;
    // The loop makes entries from EndCode + 1 on: the single-pixel entries below the
    // clear code of every image so far are still there.
    for (int Code = SinglePixelEntries; Code < ClearCode; ++Code)
        Suffix[static_cast<std::size_t>(Code)] = {static_cast<std::uint8_t>(Code)};
    SinglePixelEntries = ClearCode;
    // The loop takes a code below Next with a length for a string: the clear and the end
    // code have none. A full table takes every length away.
    std::fill_n(Length.begin(), ClearCode, std::uint16_t{1});
    Length[static_cast<std::size_t>(ClearCode)] = 0;
    Length[static_cast<std::size_t>(EndCode)] = 0;
}

//   +0 u8  length n, 1 to 255 (0 ends the image data)
//   +1     n data bytes
//
// Takes in whole sub-blocks up to about FillTarget bytes, behind the bytes not yet used.
// A sub-block that the data cuts short is not taken: its bytes are never decoded. Running
// out of bytes is an error only when a code still needs bits: "No data" after the zero
// length byte, "Unexpected EOF" when the data ends first.
void TLZWDecoder::ReadDataSubBlocks() {
    const std::size_t Kept = BlockEnd - BlockPos;
    std::memmove(SubBlock.data(), SubBlock.data() + BlockPos, Kept);
    BlockPos = 0;
    BlockEnd = Kept;
    while (BlockEnd < FillTarget && !DataEnded && !DataCut) {
        if (InPos >= In.size()) {
            DataCut = true;
            break;
        }
        const std::size_t N = In[InPos];
        if (N == 0) {
            DataEnded = true;
            ++InPos;
            break;
        }
        if (In.size() - InPos - 1 < N) {
            DataCut = true;
            break;
        }
        // In whole pieces where the data goes on that far (the buffer has room after its end
        // for the last one).
        const std::uint8_t* const From = In.data() + InPos + 1;
        std::uint8_t* const To = SubBlock.data() + BlockEnd;
        if (In.size() - InPos - 1 >= ((N + 31) & ~std::size_t{31}))
            CopyPieces<32>(To, From, N);
        else
            std::memcpy(To, From, N);
        BlockEnd += N;
        InPos += N + 1;
    }
    std::memset(SubBlock.data() + BlockEnd, 0, 8);
    // Refill has taken every byte before it asks for more.
    if (BlockEnd == Kept)
        RaiseGIFError(DataEnded ? TGIFError::NoData : TGIFError::UnexpectedEOF);
}

// Tops CurrentBits up to at least CodeSize bits; 8 bytes at a time while the sub-blocks
// read hold that many.
void TLZWDecoder::Refill() {
    for (;;) {
        if (BlockEnd - BlockPos >= 8) {
            CurrentBits |= Load64(SubBlock.data() + BlockPos) << BitsLeft;
            BlockPos += static_cast<std::size_t>(63 - BitsLeft) >> 3;
            BitsLeft |= 56;
            return;
        }
        while (BlockPos < BlockEnd && BitsLeft <= 56) {
            CurrentBits |= static_cast<std::uint64_t>(SubBlock[BlockPos++]) << BitsLeft;
            BitsLeft += 8;
        }
        if (BitsLeft >= CodeSize)
            return;
        ReadDataSubBlocks();
    }
}

// Tolerance: data sub-blocks after the end code, or after the image's last row, are
// skipped up to the zero length byte, which is consumed; data that ends before it ends the
// image quietly. giflib skips them the same way; Wuffs reports "too much data".
std::size_t TLZWDecoder::SkipSubBlocks() {
    if (DataEnded || DataCut)
        return DataEnded ? InPos : In.size();
    while (InPos < In.size()) {
        const std::size_t N = In[InPos++];
        if (N == 0)
            return InPos;
        InPos += std::min(N, In.size() - InPos);
    }
    return InPos;
}

// The LZW loop over codes: a single pixel, a string in the table, the clear code, the end
// code, the code being made (KwKwK), and a bad code. A code's string is written straight
// into the row being filled when it fits there with 7 bytes to spare, else through
// PixelStack across the row ends. A string of up to 8 pixels is one 8-byte copy from its
// table entry; a longer one is copied 8 bytes at a time from where it already stands in
// the rows (Where), or else built from its prefixes. Nothing is allocated here.
//
// Limit: once entry 4095 has been made, the next code must be the clear code ("Bad bit
// size"), even the end code. The GIF89a standard lets an encoder go on with a full table
// (a deferred clear code); giflib and Wuffs accept that and keep the table.
//
// Tolerance: the end code may come before all rows are complete (the decoder sets the
// missing rows to index 0). Once the last row is stored nothing more is decoded, as in
// giflib and libnsgif: a last code that runs past the image loses its extra pixels, and
// what the codes after it hold, even a bad code, does not matter.
//
// The loop works on local copies of the bit reader, the table's growth and the row being
// filled: pixels are stored through byte pointers, which may alias any member, so members
// read in the loop would be reloaded from memory after every store.
std::size_t TLZWDecoder::Decode(std::span<const std::uint8_t> Data, std::size_t Pos, int Width,
                                int Height, std::uint8_t* FirstRow, TGIFRowStore& Rows) {
    StartCodeStream(Data, Pos);
    std::uint64_t Bits = 0;
    int NBits = 0;
    std::size_t BitPos = 0; // BlockPos and BlockEnd, while the loop runs
    std::size_t BitEnd = 0;
    int Size = CodeSize;
    std::uint64_t Mask = (std::uint64_t{1} << Size) - 1;
    unsigned Next = NextCode;
    unsigned Limit = 1u << Size;
    const unsigned Clear = static_cast<unsigned>(ClearCode);
    const unsigned End = static_cast<unsigned>(EndCode);
    // The codes below Literals take the single-pixel path; the others below Next with a
    // length (all but the clear and the end code) the string path, which takes single
    // pixels too, as strings of length 1. Once the table is full no code has a length and
    // Literals is 0, so every code goes to the checks after them, where only the clear code
    // is accepted.
    //
    // Which path single pixels take is chosen again whenever the code size grows and at
    // every clear code, by the codes since the last choice: the single-pixel path is about
    // 15 instructions shorter, but where single pixels and strings alternate without a
    // pattern (large photo-like images) the branch between the two paths is mispredicted so
    // often that one path for both is faster. Small images, and codes of mostly single
    // pixels, keep the single-pixel path.
    unsigned Literals = Clear;

    std::uint8_t* Out = FirstRow; // next pixel of the row being filled
    std::uint8_t* RowEnd = FirstRow + Width;
    unsigned Old = 0;          // the previous code
    std::uint8_t OldFirst = 0; // the first pixel of Old's string
    // Where Old's string stands, as an offset from FirstRow, or NoPlace when the row does
    // not go on after it.
    std::int32_t OldAt = NoPlace;
    const auto Place = [FirstRow](const std::uint8_t* At) {
        return static_cast<std::int32_t>(At - FirstRow);
    };

    auto ReadCode = [&]() {
        if (NBits < Size) {
            if (BitEnd - BitPos >= 8) {
                Bits |= Load64(SubBlock.data() + BitPos) << NBits;
                BitPos += static_cast<std::size_t>(63 - NBits) >> 3;
                NBits |= 56;
            } else {
                CurrentBits = Bits;
                BitsLeft = NBits;
                CodeSize = Size;
                BlockPos = BitPos;
                Refill();
                Bits = CurrentBits;
                NBits = BitsLeft;
                BitPos = BlockPos;
                BitEnd = BlockEnd;
            }
        }
        const auto Code = static_cast<unsigned>(Bits & Mask);
        Bits >>= Size;
        NBits -= Size;
        return Code;
    };
    // Writes Code's string of N pixels at To from its table entries, 8 bytes at a time from its
    // last ones; up to 7 bytes after the string are overwritten. Returns its first pixel, from the
    // register it was written from: read back from To, it would wait for that store, and
    // the next table entry waits for it.
    auto BuildString = [&](unsigned Code, int N, std::uint8_t* To) {
        std::size_t At = static_cast<std::size_t>(N - 1) & ~std::size_t{7};
        for (;;) {
            std::uint64_t Chunk;
            std::memcpy(&Chunk, Suffix[Code].data(), 8);
            std::memcpy(To + At, &Chunk, 8);
            if (At == 0)
                return static_cast<std::uint8_t>(Chunk);
            At -= 8;
            Code = Prefix[Code];
        }
    };
    // Copies a string of N > 8 pixels from where it stands in a finished part of the rows
    // (From), 8 bytes at a time, the last step ending with the string: nothing is read past
    // it, which may end with the image's memory. For the code being made the string's last
    // pixel is the one at Out; the first step writes it before the last step reads it. A
    // long string goes in one memcpy, the made code's last pixel (its first) apart. Returns
    // the first pixel from the source, not from the store just made.
    auto CopyString = [&](const std::uint8_t* From, int N) {
        if (N >= LongString) {
            const bool Made = From + N - 1 == Out;
            std::memcpy(Out, From, static_cast<std::size_t>(N - Made));
            if (Made)
                Out[N - 1] = From[0];
            return From[0];
        }
        for (int I = 0; I + 8 < N; I += 8)
            std::memcpy(Out + I, From + I, 8);
        std::memcpy(Out + N - 8, From + N - 8, 8);
        return From[0];
    };
    std::int64_t RowsDone = 0;
    auto NextRow = [&]() {
        std::uint8_t* const Row = Rows.StoreRow();
        if (Row == nullptr)
            return false;
        ++RowsDone;
        Out = Row;
        RowEnd = Row + Width;
        return true;
    };
    // The pixels since the last choice, against the codes since then: every code after the
    // first after a clear code has made an entry, and the last choice was made at the clear
    // code or when Next reached Limit / 2.
    std::int64_t PixelsMark = 0;
    const bool Small = std::int64_t{Width} * Height < SmallImage;
    auto ChoosePath = [&]() {
        const std::int64_t Pixels = RowsDone * Width + Width - (RowEnd - Out);
        const std::int64_t Codes = Next - std::max(Limit >> 1, End + 1);
        Literals =
            Small || (Pixels - PixelsMark) * ShortCodesOf <= Codes * ShortCodesIn ? Clear : 0;
        PixelsMark = Pixels;
    };
    // Outputs Code's string of N pixels into the rows; false once the image is full.
    auto Output = [&](unsigned Code, int N, std::uint8_t& First) {
        if (reinterpret_cast<std::uintptr_t>(Out) + static_cast<std::size_t>(N) + 7 <=
            reinterpret_cast<std::uintptr_t>(RowEnd)) {
            if (N <= 8) {
                std::uint64_t Chunk;
                std::memcpy(&Chunk, Suffix[Code].data(), 8);
                std::memcpy(Out, &Chunk, 8);
                First = static_cast<std::uint8_t>(Chunk);
            } else {
                First = Where[Code] != NoPlace ? CopyString(FirstRow + Where[Code], N)
                                               : BuildString(Code, N, Out);
            }
            OldAt = Place(Out);
            Out += N;
            return true;
        }
        First = BuildString(Code, N, PixelStack.data());
        OldAt = N < RowEnd - Out ? Place(Out) : NoPlace;
        for (int Done = 0; Done < N;) {
            const int Chunk = static_cast<int>(std::min<std::ptrdiff_t>(N - Done, RowEnd - Out));
            std::memcpy(Out, PixelStack.data() + Done, static_cast<std::size_t>(Chunk));
            Done += Chunk;
            Out += Chunk;
            if (Out == RowEnd && !NextRow())
                return false;
        }
        return true;
    };
    // The new entry is Old's string and First; it stands where Old's does (OldPlace), with
    // First after it.
    auto MakeEntry = [&](std::uint8_t First, std::int32_t OldPlace) {
        const std::uint16_t N = static_cast<std::uint16_t>(Length[Old] + 1);
        Length[Next] = N;
        Where[Next] = OldPlace;
        const unsigned Last = (N - 1u) & 7u;
        if (Last != 0) {
            Prefix[Next] = Prefix[Old];
            Suffix[Next] = Suffix[Old];
            Suffix[Next][Last] = First;
        } else {
            Prefix[Next] = static_cast<std::uint16_t>(Old);
            Suffix[Next][0] = First;
        }
        ++Next;
        if (Next == Limit) {
            if (Size < MaxCodeSize) {
                ChoosePath();
                ++Size;
                Limit <<= 1;
                Mask = (Mask << 1) | 1;
            } else {
                Literals = 0;
                Length.fill(0);
            }
        }
    };
    // The first code after a clear code makes no table entry; one not yet in the table
    // stands for pixel 0. So does a first code that is no clear code.
    auto Restart = [&](unsigned Code) {
        if (Code >= Next)
            Code = 0;
        Old = Code;
        return Output(Code, Length[Code], OldFirst);
    };

    auto Finish = [&]() {
        LastRowPixels = Width - static_cast<int>(RowEnd - Out);
        return SkipSubBlocks();
    };

    unsigned Code = ReadCode();
    if (Code != Clear && Code != End) {
        if (!Restart(Code))
            return Finish();
        Code = ReadCode();
    }
    for (;;) {
        if (Code < Literals) {
            const auto Pixel = static_cast<std::uint8_t>(Code);
            MakeEntry(Pixel, OldAt);
            *Out = Pixel;
            OldAt = Place(Out);
            Old = Code;
            OldFirst = Pixel;
            if (++Out == RowEnd) {
                OldAt = NoPlace;
                if (!NextRow())
                    break;
            }
        } else if (const int N = Code < Next ? Length[Code] : 0; N != 0) {
            const std::int32_t OldPlace = OldAt;
            std::uint8_t First;
            if (!Output(Code, N, First))
                break;
            MakeEntry(First, OldPlace);
            Old = Code;
            OldFirst = First;
        } else if (Code == Clear) {
            Size = MinCodeSize + 1;
            Mask = (std::uint64_t{1} << Size) - 1;
            ChoosePath();
            Limit = 1u << Size;
            if (Next == MaxCodes)
                std::fill_n(Length.begin(), Clear, std::uint16_t{1});
            Next = End + 1;
            do
                Code = ReadCode();
            while (Code == Clear);
            if (Code == End)
                RaiseGIFError(TGIFError::BadCode);
            if (!Restart(Code))
                break;
        } else if (Next == MaxCodes) {
            // Entry 4095 is made: the table is full.
            RaiseGIFError(TGIFError::BadBitSize);
        } else if (Code == End) {
            break;
        } else if (Code == Next) {
            // Making entry 4095 takes every length away: N is the new entry's.
            const int N = Length[Old] + 1;
            MakeEntry(OldFirst, OldAt);
            if (!Output(Code, N, OldFirst))
                break;
            Old = Code;
        } else {
            RaiseGIFError(TGIFError::BadCode);
        }
        Code = ReadCode();
    }
    return Finish();
}
