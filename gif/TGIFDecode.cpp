// The GIF decoder: GIF87a and GIF89a data into one 8-bit BMP frame per image.
//
// Limits and tolerances, each a departure from the GIF89a standard or from what some other
// decoder does, are named in a paragraph marked "Limit:" or "Tolerance:" where they apply.

#include "gif/EGifException.h"
#include "gif/TGIFData.h"
#include "gif/TGIFDecodeState.h"
#include "gif/TGIFImage.h"
#include "platform/TBitmap.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace {

// The decoder's messages; RaiseGIFError(n) raises text n.
constexpr std::array<std::string_view, 10> GIFErrorTexts = {
    "GIF file not found",  // 1: the holder has no stream
    "Not a GIF file",      // 2: the data does not begin with "GIF"
    "Missing color table", // 3: no global colour table
    "Bad data",            // 4: not raised
    "No data",             // 5: a zero length byte where a code still needs bits
    "Unexpected EOF",      // 6: the data ends in the middle of a block
    "Bad code size",       // 7: minimum code size below 2 or above 9
    "Bad code",            // 8: end code right after a clear code, or a code above NextCode
    "Bad bit size",        // 9: the table is full and the next code is not the clear code
    "Bad bitmap",          // 10: an image of width or height 0, or too large
};

enum : int {
    ErrNoStream = 1,
    ErrNotGIF = 2,
    ErrNoColorTable = 3,
    ErrNoData = 5,
    ErrEOF = 6,
    ErrCodeSize = 7,
    ErrCode = 8,
    ErrBitSize = 9,
    ErrBitmap = 10,
};

constexpr std::uint8_t ExtensionIntroducer = 0x21; // '!'
constexpr std::uint8_t ImageSeparator = 0x2C;      // ','
constexpr std::uint8_t Trailer = 0x3B;             // ';'
constexpr std::uint8_t GraphicControlLabel = 0xF9;
constexpr std::uint8_t ColorTableFlag = 0x80;
constexpr std::uint8_t InterlaceFlag = 0x40;
constexpr std::uint8_t ColorTableSizeMask = 0x07;
constexpr int MaxCodeSize = 12;
constexpr int DefaultDelayMs = 100;

// BMP layout: file header, info header, 256 RGBQUAD entries, then the pixel rows.
constexpr std::int64_t BitmapFileHeaderSize = 14;
constexpr std::int64_t BitmapInfoHeaderSize = 40;
constexpr std::int64_t BitmapPaletteSize = 256 * 4;
constexpr std::int64_t BitmapPixelOffset =
    BitmapFileHeaderSize + BitmapInfoHeaderSize + BitmapPaletteSize; // 1078

// Limit: an image's BMP pixel rows (width rounded up to 4, times height) may take at most
// 16 MiB, e.g. 4096 x 4096 pixels. A GIF may declare 65535 x 65535; a larger image is
// refused with "Bad bitmap" before anything is allocated for it, whatever its data holds.
constexpr std::int64_t MaxBitmapPixelBytes = std::int64_t{1} << 24;

// Interlaced rows come in four passes: first row and step of each.
constexpr std::array<int, 4> PassFirstRow = {0, 4, 2, 1};
constexpr std::array<int, 4> PassStep = {8, 8, 4, 2};

std::uint16_t U16(const std::uint8_t* P) {
    return static_cast<std::uint16_t>(P[0] | P[1] << 8);
}

void PutU16(std::uint8_t*& P, std::uint32_t V) {
    *P++ = static_cast<std::uint8_t>(V);
    *P++ = static_cast<std::uint8_t>(V >> 8);
}

void PutU32(std::uint8_t*& P, std::uint32_t V) {
    PutU16(P, V & 0xFFFF);
    PutU16(P, V >> 16);
}

std::int64_t BitmapRowBytes(int Width) {
    return (static_cast<std::int64_t>(Width) + 3) & ~3;
}

} // namespace

void TGIFImage::RaiseGIFError(int N) {
    throw EGifException(std::string(GIFErrorTexts.at(static_cast<std::size_t>(N - 1))));
}

void TGIFImage::ClearFrames() {
    Frames.clear();
    Delays.clear();
}

// Every read of the GIF data goes through here: a read past the end of the data ends the
// decoding with "Unexpected EOF" instead of going on with what a buffer held before.
void TGIFImage::ReadBytes(void* Buffer, std::int64_t Count) {
    if (Data->Stream->Read(Buffer, Count) != Count)
        RaiseGIFError(ErrEOF);
}

std::uint8_t TGIFImage::ReadByte() {
    std::uint8_t Byte = 0;
    ReadBytes(&Byte, 1);
    return Byte;
}

// Header and logical screen descriptor, then the block loop.
//
//   +0  6 bytes  Signature "GIF" and a version ("87a", "89a"; the version is not looked at)
//   +6  u16      ScreenWidth
//   +8  u16      ScreenHeight
//   +10 u8       Flags: bit 7 global colour table, bits 0-2 its size n (2^(n+1) entries)
//   +11 u8       BackgroundColorIndex (not used)
//   +12 u8       PixelAspectRatio (not used)
//   +13 3 x 2^(n+1) bytes  global colour table, red green blue
//
// Limit: a global colour table is required ("Missing color table"), even when every image
// brings its own. The GIF89a standard makes it optional; giflib and Wuffs accept such
// files (they use the local tables).
//
// Tolerance: the trailer is optional. The data may end after any complete block; what was
// decoded stands. giflib's DGifSlurp reports such a file as a read error.
void TGIFImage::DecodeGIF() {
    TGIFDecodeState& S = *State;
    SetFrameInterval(0);
    ClearFrames();
    CurrentFrame = 0;
    if (!Data->Stream)
        RaiseGIFError(ErrNoStream);

    TMemoryStream& In = *Data->Stream;
    In.SetPosition(0);
    // Too short to hold "GIF" counts as not a GIF file rather than as cut off.
    const std::int64_t Got = In.Read(S.Signature.data(), 6);
    if (Got < 3 || std::memcmp(S.Signature.data(), "GIF", 3) != 0)
        RaiseGIFError(ErrNotGIF);
    if (Got < 6)
        RaiseGIFError(ErrEOF);

    std::uint8_t Screen[7];
    ReadBytes(Screen, sizeof Screen);
    S.ScreenDescriptor = {U16(Screen), U16(Screen + 2), Screen[4], Screen[5], Screen[6]};
    if ((S.ScreenDescriptor.Flags & ColorTableFlag) == 0)
        RaiseGIFError(ErrNoColorTable);
    ReadBytes(S.GlobalColorTable.data(),
              3 << ((S.ScreenDescriptor.Flags & ColorTableSizeMask) + 1));

    S.BlockIntroducer = ReadByte();
    for (;;) {
        if (S.BlockIntroducer == ExtensionIntroducer)
            ReadExtensions();
        // A trailer right after extensions ends the data too; what follows it is not read.
        if (S.BlockIntroducer == Trailer)
            break;
        if (S.BlockIntroducer == ImageSeparator)
            ReadImageBlock();
        if (In.Position() >= In.Size())
            break;
        // Any byte that is no introducer is passed over, one at a time.
        S.BlockIntroducer = ReadByte();
        if (S.BlockIntroducer == Trailer)
            break;
    }
    if (Frames.size() > 1)
        SetFrameInterval(DefaultDelayMs);
}

// A run of extension blocks; returns with the next introducer in BlockIntroducer (0 when
// the data ends right after the run).
//
//   +0 u8  Extension introducer 0x21 (already read)
//   +1 u8  Label: 0xF9 graphic control, 0xFE comment, 0x01 plain text, 0xFF application
//   +2     data sub-blocks: a length byte of 1 to 255 and that many bytes, ended by a 0 byte
//
// Graphic control extension, the one label that is used: one sub-block of 4 bytes
//   +0 u8  Flags (disposal, user input, transparency; not used)
//   +1 u16 Delay in hundredths of a second; 0 stands for 100 ms here
//   +3 u8  Transparent colour index (not used)
//
// Tolerance: an extension whose first length byte is 0 has no sub-blocks, and a graphic
// control extension gives one delay record from its first sub-block only, read as long as
// its length byte says; one of fewer than 3 bytes carries no delay and gives no record.
// Every other sub-block is passed over by its length, as the GIF89a standard lays out.
void TGIFImage::ReadExtensions() {
    TGIFDecodeState& S = *State;
    TMemoryStream& In = *Data->Stream;
    do {
        const std::uint8_t Label = ReadByte();
        bool FirstSubBlock = true;
        for (std::uint8_t Length = ReadByte(); Length != 0; Length = ReadByte()) {
            ReadBytes(S.SubBlock.data() + 1, Length);
            if (Label == GraphicControlLabel && FirstSubBlock && Length >= 3) {
                const int Hundredths = U16(S.SubBlock.data() + 2);
                Delays.push_back({Hundredths == 0 ? DefaultDelayMs : Hundredths * 10});
            }
            FirstSubBlock = false;
        }
        if (In.Position() >= In.Size()) {
            S.BlockIntroducer = 0;
            return;
        }
        S.BlockIntroducer = ReadByte();
    } while (S.BlockIntroducer == ExtensionIntroducer);
}

// One image: descriptor, optional local colour table, image data; makes one frame.
//
//   +0 u8  Image separator 0x2C (already read)
//   +1 u16 Left, +3 u16 Top (not used: the frame has the image's own size)
//   +5 u16 ImageWidth, +7 u16 ImageHeight
//   +9 u8  ImageFlags: bit 7 local colour table, bit 6 interlaced, bits 0-2 table size n
//   +10    3 x 2^(n+1) bytes local colour table, when bit 7 is set
//   then   image data (see DecodeImageData)
//
// Limit: width or height 0, or rows beyond MaxBitmapPixelBytes, raise "Bad bitmap". giflib
// refuses empty images too; Wuffs accepts them unless its REJECT_EMPTY_FRAME quirk is set.
void TGIFImage::ReadImageBlock() {
    TGIFDecodeState& S = *State;
    std::uint8_t Descriptor[9];
    ReadBytes(Descriptor, sizeof Descriptor);
    S.ImageDescriptor = {U16(Descriptor), U16(Descriptor + 2), U16(Descriptor + 4),
                         U16(Descriptor + 6), Descriptor[8]};
    const std::uint8_t Flags = S.ImageDescriptor.ImageFlags;
    S.UseLocalTable = (Flags & ColorTableFlag) != 0;
    if (S.UseLocalTable)
        ReadBytes(S.LocalColorTable.data(), 3 << ((Flags & ColorTableSizeMask) + 1));
    S.Interlaced = (Flags & InterlaceFlag) != 0;
    if (S.Interlaced)
        S.InterlacePass = 0;

    const int Width = S.ImageDescriptor.ImageWidth;
    const int Height = S.ImageDescriptor.ImageHeight;
    if (Width == 0 || Height == 0 || BitmapRowBytes(Width) * Height > MaxBitmapPixelBytes)
        RaiseGIFError(ErrBitmap);
    S.Rows.clear();
    S.Rows.reserve(static_cast<std::size_t>(Height));

    PrepareBitmapHeader();
    DecodeImageData();
    BuildBitmapImage();
    S.BitmapStream.SetPosition(0);

    auto Frame = std::make_unique<TBitmap>();
    Frame->LoadFromStream(S.BitmapStream);
    Frames.push_back(std::move(Frame));
    // Counted only once the frame exists, so CurrentFrame never names a missing frame.
    CurrentFrame = static_cast<std::int32_t>(Frames.size());
    if (CurrentFrame == 1) {
        MainBitmap->Assign(Frames.front().get());
        Data->Width = MainBitmap->Width();
        Data->Height = MainBitmap->Height();
    }
}

//   +0 u8  LZW minimum code size, 2 to 9
//
// Limit: 9 is one above what 8-bit pixels need; a code below ClearCode then stands for the
// pixel of its low 8 bits. giflib refuses sizes above 8; Wuffs accepts up to 8.
//
// Tolerance: data whose first code is not a clear code decodes as if a clear code came
// first: the code table starts empty here, not with what the previous image left.
// giflib does the same.
void TGIFImage::StartCodeStream() {
    TGIFDecodeState& S = *State;
    S.MinCodeSize = ReadByte();
    if (S.MinCodeSize < 2 || S.MinCodeSize > 9)
        RaiseGIFError(ErrCodeSize);
    S.CodeSize = S.MinCodeSize + 1;
    S.ClearCode = 1 << S.MinCodeSize;
    S.EndCode = S.ClearCode + 1;
    S.MaxRootCode = static_cast<std::uint16_t>(S.ClearCode - 1);
    S.NextCode = static_cast<std::uint16_t>(S.EndCode + 1);
    S.CodeLimit = static_cast<std::uint16_t>(1 << S.CodeSize);
    S.BitsLeft = 0;
    S.CurrentBits = 0;
    S.BlockBytesLeft = 0;
    S.CurrentRow = 0;
    S.DataEnded = false;
    for (int Code = 0; Code < S.ClearCode; ++Code) {
        S.Suffix[static_cast<std::size_t>(Code)] = static_cast<std::uint8_t>(Code);
        S.Length[static_cast<std::size_t>(Code)] = 1;
    }
}

//   +0 u8  length n, 1 to 255 (0 ends the image data)
//   +1     n data bytes
//
// Tolerance: when the image has all its rows, a zero length byte where the end code should
// come ends the image as the end code would (DataEnded). Some encoders leave the end code
// out; giflib stops reading codes once the image is full. With rows still missing it
// raises "No data".
void TGIFImage::ReadDataSubBlock() {
    TGIFDecodeState& S = *State;
    S.SubBlock[0] = ReadByte();
    if (S.SubBlock[0] == 0 && S.Rows.size() == S.ImageDescriptor.ImageHeight) {
        S.DataEnded = true;
        return;
    }
    if (S.SubBlock[0] == 0)
        RaiseGIFError(ErrNoData);
    ReadBytes(S.SubBlock.data() + 1, S.SubBlock[0]);
    S.BlockPos = 1;
    S.BlockBytesLeft = S.SubBlock[0];
}

// Codes are packed least significant bit first and may run across sub-blocks. Bytes are
// taken only when the code needs their bits, so a zero length byte is met exactly when a
// code is still short of bits.
inline std::uint16_t TGIFImage::ReadCode(TCodeReader& Reader) {
    while (Reader.BitsLeft < Reader.CodeSize) {
        if (Reader.BlockBytesLeft <= 0) {
            ReadDataSubBlock();
            if (State->DataEnded)
                return static_cast<std::uint16_t>(State->EndCode);
            Reader.Next = State->SubBlock.data() + State->BlockPos;
            Reader.BlockBytesLeft = State->BlockBytesLeft;
        }
        Reader.CurrentBits |= static_cast<std::uint32_t>(*Reader.Next++) << Reader.BitsLeft;
        Reader.BitsLeft += 8;
        --Reader.BlockBytesLeft;
    }
    const auto Code =
        static_cast<std::uint16_t>(Reader.CurrentBits & ((1u << Reader.CodeSize) - 1));
    Reader.CurrentBits >>= Reader.CodeSize;
    Reader.BitsLeft -= Reader.CodeSize;
    return Code;
}

// Tolerance: data sub-blocks after the one that holds the end code are skipped up to the
// zero length byte, which is consumed; data that ends before it ends the image quietly.
// giflib skips them the same way; Wuffs reports "too much data".
void TGIFImage::SkipSubBlocks() {
    TMemoryStream& In = *Data->Stream;
    while (In.Position() < In.Size()) {
        const std::uint8_t Length = ReadByte();
        if (Length == 0)
            return;
        In.Seek(std::min<std::int64_t>(Length, In.Size() - In.Position()), TSeekOrigin::soCurrent);
    }
}

// The LZW loop over codes: clear code, a code in the table, the code being made (KwKwK),
// and a bad code. A code's string is written straight into the row being filled when it
// fits there, else through PixelStack across the row ends. Nothing is allocated here.
//
// Limit: once entry 4095 has been made, the next code must be the clear code ("Bad bit
// size"), even the end code. The GIF89a standard lets an encoder go on with a full table
// (a deferred clear code); giflib and Wuffs accept that and keep the table.
//
// Tolerance: the end code may come before all rows are complete; rows the data never
// completes are index 0, as is a last row the data leaves half filled. Rows beyond the
// image's height are decoded and dropped; giflib never reads them, Wuffs reports "too much
// data".
//
// The loop works on local copies of the bit reader, the table's growth and the row being
// filled, written back to the state when the image ends: pixels are stored through byte
// pointers, which may alias any field of the state, so fields read in the loop would be
// reloaded from memory after every pixel.
void TGIFImage::DecodeImageData() {
    TGIFDecodeState& S = *State;
    StartCodeStream();
    TCodeReader Reader{S.CurrentBits, S.BitsLeft, S.CodeSize, S.SubBlock.data() + S.BlockPos,
                       S.BlockBytesLeft};
    std::uint16_t NextCode = S.NextCode;
    std::uint16_t CodeLimit = S.CodeLimit;
    std::uint8_t* Row = S.RowBuffer;
    const int Width = S.ImageDescriptor.ImageWidth;
    const std::uint16_t ClearCode = static_cast<std::uint16_t>(S.ClearCode);
    const std::uint16_t EndCode = static_cast<std::uint16_t>(S.EndCode);
    const std::uint16_t MaxRootCode = S.MaxRootCode;
    std::uint16_t* const Prefix = S.Prefix.data();
    std::uint8_t* const Suffix = S.Suffix.data();
    std::uint16_t* const Length = S.Length.data();

    int X = 0;                 // next pixel of RowBuffer
    std::uint16_t Old = 0;     // the previous code
    std::uint8_t OldFirst = 0; // the first pixel of Old's string
    bool TableFull = false;

    // Writes Code's string at Out, front to back; returns its first pixel.
    auto WriteString = [&](std::uint16_t Code, std::uint8_t* Out) {
        std::uint8_t* P = Out + Length[Code] - 1;
        while (Code > MaxRootCode) {
            *P-- = Suffix[Code];
            Code = Prefix[Code];
        }
        *P = Suffix[Code];
        return *P;
    };
    // Outputs Code's string into the rows; returns its first pixel.
    auto Output = [&](std::uint16_t Code) {
        const int N = Length[Code];
        if (N <= Width - X) {
            const std::uint8_t First = WriteString(Code, Row + X);
            X += N;
            if (X == Width) {
                StoreRow();
                Row = S.RowBuffer;
                X = 0;
            }
            return First;
        }
        const std::uint8_t First = WriteString(Code, S.PixelStack.data());
        for (int Done = 0; Done < N;) {
            const int Chunk = std::min(N - Done, Width - X);
            std::memcpy(Row + X, S.PixelStack.data() + Done, static_cast<std::size_t>(Chunk));
            Done += Chunk;
            X += Chunk;
            if (X == Width) {
                StoreRow();
                Row = S.RowBuffer;
                X = 0;
            }
        }
        return First;
    };
    // The first code after a clear code makes no table entry; one not yet in the table
    // stands for pixel 0.
    auto Restart = [&](std::uint16_t Code) {
        if (Code >= NextCode)
            Code = 0;
        OldFirst = Output(Code);
        Old = Code;
    };
    auto MakeEntry = [&](std::uint8_t First) {
        Prefix[NextCode] = Old;
        Suffix[NextCode] = First;
        Length[NextCode] = static_cast<std::uint16_t>(Length[Old] + 1);
        ++NextCode;
        if (NextCode >= CodeLimit) {
            if (Reader.CodeSize < MaxCodeSize) {
                CodeLimit = static_cast<std::uint16_t>(CodeLimit << 1);
                ++Reader.CodeSize;
            } else {
                TableFull = true;
            }
        }
    };

    std::uint16_t Code = ReadCode(Reader);
    if (Code != ClearCode && Code != EndCode) {
        Restart(Code);
        Code = ReadCode(Reader);
    }
    while (Code != EndCode) {
        if (Code == ClearCode) {
            Reader.CodeSize = S.MinCodeSize + 1;
            NextCode = static_cast<std::uint16_t>(EndCode + 1);
            CodeLimit = static_cast<std::uint16_t>(1 << Reader.CodeSize);
            do
                Code = ReadCode(Reader);
            while (Code == ClearCode);
            if (Code == EndCode)
                RaiseGIFError(ErrCode);
            Restart(Code);
        } else if (Code < NextCode) {
            const std::uint8_t First = Output(Code);
            MakeEntry(First);
            Old = Code;
            OldFirst = First;
        } else if (Code == NextCode) {
            MakeEntry(OldFirst);
            Output(Code);
            Old = Code;
        } else {
            RaiseGIFError(ErrCode);
        }
        Code = ReadCode(Reader);
        if (TableFull && Code != ClearCode)
            RaiseGIFError(ErrBitSize);
        TableFull = false;
    }
    S.CurrentBits = Reader.CurrentBits;
    S.BitsLeft = Reader.BitsLeft;
    S.CodeSize = Reader.CodeSize;
    S.BlockPos = static_cast<std::int32_t>(Reader.Next - S.SubBlock.data());
    S.BlockBytesLeft = Reader.BlockBytesLeft;
    S.NextCode = NextCode;
    S.CodeLimit = CodeLimit;
    // The end code's sub-block was read whole; its bytes after the end code are dropped.
    if (!S.DataEnded)
        SkipSubBlocks();
    ClearUnfinishedRows();
}

// Sets the bytes the data did not give to 0: each row's padding up to a multiple of 4, and
// every row never completed (a half-filled last row included).
void TGIFImage::ClearUnfinishedRows() {
    TGIFDecodeState& S = *State;
    const int Width = S.ImageDescriptor.ImageWidth;
    const int Height = S.ImageDescriptor.ImageHeight;
    const std::int64_t Stride = BitmapRowBytes(Width);
    std::uint8_t* const Pixels = S.BitmapStream.Memory() + BitmapPixelOffset;
    if (Stride > Width)
        for (int Row = 0; Row < Height; ++Row)
            std::memset(Pixels + Row * Stride + Width, 0, static_cast<std::size_t>(Stride - Width));
    if (S.Rows.size() == static_cast<std::size_t>(Height))
        return;
    std::vector<bool> Done(static_cast<std::size_t>(Height));
    for (std::int32_t Row : S.Rows)
        Done[static_cast<std::size_t>(Row)] = true;
    for (int Row = 0; Row < Height; ++Row)
        if (!Done[static_cast<std::size_t>(Row)])
            std::memset(Pixels + static_cast<std::int64_t>(Height - 1 - Row) * Stride, 0,
                        static_cast<std::size_t>(Width));
}

// Records the completed row and moves RowBuffer to the place of the next one.
void TGIFImage::StoreRow() {
    TGIFDecodeState& S = *State;
    const int Height = S.ImageDescriptor.ImageHeight;
    if (S.CurrentRow < Height)
        S.Rows.push_back(S.CurrentRow);
    ++S.CurrentRow;
    if (S.Interlaced) {
        S.CurrentRow += PassStep[S.InterlacePass] - 1;
        // A pass whose first row lies beyond the image is skipped; after the last pass
        // none begins again.
        while (S.CurrentRow >= Height && S.InterlacePass < 3) {
            ++S.InterlacePass;
            S.CurrentRow = PassFirstRow[S.InterlacePass];
        }
    }
    if (S.CurrentRow < Height) {
        // BMP rows are stored bottom row first.
        const std::int64_t Stride = BitmapRowBytes(S.ImageDescriptor.ImageWidth);
        S.RowBuffer = S.BitmapStream.Memory() + BitmapPixelOffset +
                      static_cast<std::int64_t>(Height - 1 - S.CurrentRow) * Stride;
    } else {
        S.RowBuffer = S.ScratchRow.data();
    }
}

// BITMAPINFOHEADER of the frame, and room for the whole BMP image in BitmapStream. The
// pixel rows are not cleared first: decoding writes them, and ClearUnfinishedRows sets
// what it did not write to 0 (for a large image that halves the memory traffic).
void TGIFImage::PrepareBitmapHeader() {
    TGIFDecodeState& S = *State;
    const int Width = S.ImageDescriptor.ImageWidth;
    const int Height = S.ImageDescriptor.ImageHeight;
    S.BitmapHeader = TBitmapInfoHeader{};
    S.BitmapHeader.Width = Width;
    S.BitmapHeader.Height = Height;

    S.BitmapStream.Clear();
    S.BitmapStream.SetSize(BitmapPixelOffset + BitmapRowBytes(Width) * Height);
    S.ScratchRow.resize(static_cast<std::size_t>(Width));
    S.RowBuffer = S.BitmapStream.Memory() + BitmapPixelOffset +
                  static_cast<std::int64_t>(Height - 1) * BitmapRowBytes(Width);
}

// Writes the headers and colour table ahead of the pixel rows that DecodeImageData filled.
//
//   +0    2 bytes  "BM"
//   +2    u32      size of the whole image: 1078 + S x ImageHeight (S: width rounded up to 4)
//   +6    u16, u16 0, 0
//   +10   u32      1078, the offset of the pixel rows
//   +14   40 bytes BitmapHeader
//   +54   256 x 4  colour entries blue, green, red, 0: all 256 of the store in use
//   +1078 S x ImageHeight  pixel rows, bottom row first, one palette index per pixel
void TGIFImage::BuildBitmapImage() {
    TGIFDecodeState& S = *State;
    const TBitmapInfoHeader& H = S.BitmapHeader;
    const auto FileSize = static_cast<std::uint32_t>(S.BitmapStream.Size());
    std::uint8_t* P = S.BitmapStream.Memory();
    *P++ = 'B';
    *P++ = 'M';
    PutU32(P, FileSize);
    PutU16(P, 0);
    PutU16(P, 0);
    PutU32(P, static_cast<std::uint32_t>(BitmapPixelOffset));
    PutU32(P, H.Size);
    PutU32(P, static_cast<std::uint32_t>(H.Width));
    PutU32(P, static_cast<std::uint32_t>(H.Height));
    PutU16(P, H.Planes);
    PutU16(P, H.BitCount);
    PutU32(P, H.Compression);
    PutU32(P, H.SizeImage);
    PutU32(P, static_cast<std::uint32_t>(H.XPelsPerMeter));
    PutU32(P, static_cast<std::uint32_t>(H.YPelsPerMeter));
    PutU32(P, H.ClrUsed);
    PutU32(P, H.ClrImportant);
    const TColorTable& Table = S.UseLocalTable ? S.LocalColorTable : S.GlobalColorTable;
    for (const TRGBTriple& Entry : Table) {
        *P++ = Entry.Blue;
        *P++ = Entry.Green;
        *P++ = Entry.Red;
        *P++ = 0;
    }
}
