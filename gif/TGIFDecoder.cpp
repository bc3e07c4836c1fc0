// Limits and tolerances, each a departure from the GIF89a standard or from what some other
// decoder does, are named in a paragraph marked "Limit:" or "Tolerance:" where they apply.

#include "gif/TGIFDecoder.h"

#include "gif/EGifException.h"
#include "gif/ShortCopy.h"
#include "gif/TGIFFrameSink.h"
#include "platform/ByteOrder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

namespace {

constexpr std::uint8_t ExtensionIntroducer = 0x21; // '!'
constexpr std::uint8_t ImageSeparator = 0x2C;      // ','
constexpr std::uint8_t Trailer = 0x3B;             // ';'
constexpr std::uint8_t GraphicControlLabel = 0xF9;
constexpr std::uint8_t ColorTableFlag = 0x80;
constexpr std::uint8_t InterlaceFlag = 0x40;
constexpr std::uint8_t ColorTableSizeMask = 0x07;
constexpr int DefaultDelayMs = 100;

// BMP layout: file header, info header, 256 RGBQUAD entries, then the pixel rows.
constexpr std::int64_t BitmapFileHeaderSize = 14;
constexpr std::int64_t BitmapInfoHeaderSize = 40;
constexpr std::int64_t BitmapPaletteSize = 256 * 4;
constexpr std::int64_t BitmapPixelOffset =
    BitmapFileHeaderSize + BitmapInfoHeaderSize + BitmapPaletteSize; // 1078
// The BMP image starts this far into BitmapStream (whose block operator new aligns), so that
// its pixel rows lie on a 4-byte boundary: the bitmap of a large frame takes them over where
// they are.
constexpr std::int64_t BitmapImageAt = 2;
constexpr std::int64_t BitmapRowsAt = BitmapImageAt + BitmapPixelOffset;

// Limit: an image's BMP pixel rows (width rounded up to 4, times height) may take at most
// 16 MiB, e.g. 4096 x 4096 pixels. A GIF may declare 65535 x 65535; a larger image is
// refused with "Bad bitmap" before anything is allocated for it, whatever its data holds.
constexpr std::int64_t MaxBitmapPixelBytes = std::int64_t{1} << 24;

// An image whose BMP rows take at most this many bytes is decoded top row first into one run
// of Width x Height bytes after its BMP rows, then copied row by row into place: in a narrow
// image most strings would otherwise cross a row's end, which goes through the LZW decoder's
// stack and a row change each. The run stays in the first-level cache, and the BMP image
// with it below the size whose memory a frame takes over (TBitmap, 64 KiB), so the block
// that holds both is kept for the next image.
constexpr std::int64_t WholeImageBytes = 32 * 1024;

bool DecodedWhole(int Width, int Height) {
    return ((std::int64_t{Width} + 3) & ~3) * Height <= WholeImageBytes;
}

// Takes the whole image as one row: there is no next row.
class TWholeImage final : public TGIFRowStore {
public:
    std::uint8_t* StoreRow() override { return nullptr; }
};

// Interlaced rows come in four passes: first row and step of each.
constexpr std::array<int, 4> PassFirstRow = {0, 4, 2, 1};
constexpr std::array<int, 4> PassStep = {8, 8, 4, 2};

// Moves Row (in Pass, when interlaced) to the next row in an image's order; Height or beyond
// once there is none.
void StepRow(std::int32_t& Row, std::uint8_t& Pass, int Height, bool Interlaced) {
    ++Row;
    if (Interlaced) {
        Row += PassStep[Pass] - 1;
        // A pass whose first row lies beyond the image is skipped; after the last pass
        // none begins again.
        while (Row >= Height && Pass < 3) {
            ++Pass;
            Row = PassFirstRow[Pass];
        }
    }
}

// Writes a little-endian field and moves past it.
void PutU16(std::uint8_t*& P, std::uint16_t V) {
    WriteLE16(P, V);
    P += 2;
}

void PutU32(std::uint8_t*& P, std::uint32_t V) {
    WriteLE32(P, V);
    P += 4;
}

std::int64_t BitmapRowBytes(int Width) {
    return (static_cast<std::int64_t>(Width) + 3) & ~3;
}

std::size_t ColorTableBytes(std::uint8_t Flags) {
    return std::size_t{3} << ((Flags & ColorTableSizeMask) + 1);
}

} // namespace

// Every read of the GIF data goes through here: a read past the end of the data ends the
// decoding with "Unexpected EOF".
void TGIFDecoder::ReadBytes(void* Buffer, std::size_t Count) {
    if (In.size() - Pos < Count)
        RaiseGIFError(TGIFError::UnexpectedEOF);
    std::memcpy(Buffer, In.data() + Pos, Count);
    Pos += Count;
}

// A colour table of 3 x 2^(n+1) bytes, red green blue, into the first entries of Table.
void TGIFDecoder::ReadColorTable(TColorTable& Table, std::uint8_t Flags) {
    const std::size_t Bytes = ColorTableBytes(Flags);
    if (In.size() - Pos < Bytes)
        RaiseGIFError(TGIFError::UnexpectedEOF);
    const std::uint8_t* From = In.data() + Pos;
    for (std::size_t Entry = 0; Entry < Bytes / 3; ++Entry, From += 3) {
        Table[4 * Entry] = From[2];
        Table[4 * Entry + 1] = From[1];
        Table[4 * Entry + 2] = From[0];
        Table[4 * Entry + 3] = 0;
    }
    Pos += Bytes;
}

std::uint8_t TGIFDecoder::ReadByte() {
    if (Pos >= In.size())
        RaiseGIFError(TGIFError::UnexpectedEOF);
    return In[Pos++];
}

// Header and logical screen descriptor (TGIFHeader.h), the global colour table
// (3 x 2^(n+1) bytes, red green blue), then the block loop.
//
// Limit: a global colour table is required ("Missing color table"), even when every image
// brings its own. The GIF89a standard makes it optional; giflib and Wuffs accept such
// files (they use the local tables).
//
// Tolerance: the trailer is optional. The data may end after any complete block; what was
// decoded stands. giflib's DGifSlurp reports such a file as a read error.
void TGIFDecoder::DecodeGIF(std::span<const std::uint8_t> Data, TGIFFrameSink& Target) {
    TGIFDecodeState& S = State;
    In = Data;
    Pos = 0;
    Sink = &Target;
    PictureBytes = 0;
    // The state is made without clearing it: the colour tables start black, so that an index
    // past a short table gives black, not what the memory held before.
    S.GlobalColorTable.fill(0);
    S.LocalColorTable.fill(0);
    TGIFHeader Header;
    if (!ReadGIFHeader(Data, Header))
        RaiseGIFError(TGIFError::UnexpectedEOF);
    S.Signature = Header.Signature;
    S.ScreenDescriptor = Header.ScreenDescriptor;
    Pos = GIFHeaderSize;
    if ((S.ScreenDescriptor.Flags & ColorTableFlag) == 0)
        RaiseGIFError(TGIFError::MissingColorTable);
    ReadColorTable(S.GlobalColorTable, S.ScreenDescriptor.Flags);

    S.BlockIntroducer = ReadByte();
    for (;;) {
        if (S.BlockIntroducer == ExtensionIntroducer)
            ReadExtensions();
        // A trailer right after extensions ends the data too; what follows it is not read.
        if (S.BlockIntroducer == Trailer)
            break;
        if (S.BlockIntroducer == ImageSeparator)
            ReadImageBlock();
        if (Pos >= In.size())
            break;
        // Any byte that is no introducer is passed over, one at a time.
        S.BlockIntroducer = ReadByte();
        if (S.BlockIntroducer == Trailer)
            break;
    }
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
void TGIFDecoder::ReadExtensions() {
    TGIFDecodeState& S = State;
    do {
        const std::uint8_t Label = ReadByte();
        bool FirstSubBlock = true;
        for (std::uint8_t Length = ReadByte(); Length != 0; Length = ReadByte()) {
            if (In.size() - Pos < Length)
                RaiseGIFError(TGIFError::UnexpectedEOF);
            if (Label == GraphicControlLabel && FirstSubBlock && Length >= 3) {
                const int Hundredths = ReadLE16(In.data() + Pos + 1);
                Sink->DelayRead({Hundredths == 0 ? DefaultDelayMs : Hundredths * 10});
            }
            Pos += Length;
            FirstSubBlock = false;
        }
        if (Pos >= In.size()) {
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
//   then   image data (see TLZWDecoder)
//
// Limit: width or height 0, rows beyond MaxBitmapPixelBytes, or a frame past the
// picture's PictureBudget raise "Bad bitmap". giflib refuses empty images too; Wuffs
// accepts them unless its REJECT_EMPTY_FRAME quirk is set.
void TGIFDecoder::ReadImageBlock() {
    TGIFDecodeState& S = State;
    std::uint8_t Descriptor[9];
    ReadBytes(Descriptor, sizeof Descriptor);
    S.ImageDescriptor = {ReadLE16(Descriptor), ReadLE16(Descriptor + 2), ReadLE16(Descriptor + 4),
                         ReadLE16(Descriptor + 6), Descriptor[8]};
    const std::uint8_t Flags = S.ImageDescriptor.ImageFlags;
    S.UseLocalTable = (Flags & ColorTableFlag) != 0;
    if (S.UseLocalTable)
        ReadColorTable(S.LocalColorTable, Flags);
    S.Interlaced = (Flags & InterlaceFlag) != 0;
    S.InterlacePass = 0;

    const int Width = S.ImageDescriptor.ImageWidth;
    const int Height = S.ImageDescriptor.ImageHeight;
    const std::int64_t RowBytes = BitmapRowBytes(Width) * Height;
    if (Width == 0 || Height == 0 || RowBytes > MaxBitmapPixelBytes ||
        PictureBytes + RowBytes + FrameCharge > PictureBudget)
        RaiseGIFError(TGIFError::BadBitmap);
    PictureBytes += RowBytes + FrameCharge;

    try {
        PrepareBitmapHeader();
    } catch (const std::bad_alloc&) {
        RaiseGIFError(TGIFError::BadBitmap);
    }
    DecodeImageData();
    BuildBitmapImage();
    MakeFrame();
}

// The BMP image is emptied once its frame exists (a large one's memory is the frame's now);
// a small one's block stays for the next image.
void TGIFDecoder::MakeFrame() {
    State.BitmapStream.SetPosition(BitmapImageAt);
    Sink->FrameDecoded(State.BitmapStream);
    State.BitmapStream.Clear();
}

void TGIFDecoder::DecodeImageData() {
    TGIFDecodeState& S = State;
    const int Width = S.ImageDescriptor.ImageWidth;
    const int Height = S.ImageDescriptor.ImageHeight;
    S.CurrentRow = 0;
    S.RowsDone = 0;
    if (!DecodedWhole(Width, Height)) {
        Pos = LZW.Decode(In, Pos, Width, Height, S.RowBuffer, *this);
        ClearUnfinishedRows();
        return;
    }
    // The run after the rows (PrepareBitmapHeader) holds the rows in the order they come.
    const std::int64_t Stride = BitmapRowBytes(Width);
    const std::int64_t StreamSize = BitmapRowsAt + Stride * Height;
    std::uint8_t* const Pixels = S.BitmapStream.Memory() + BitmapRowsAt;
    std::uint8_t* const Run = Pixels + Stride * Height;
    TWholeImage Whole;
    Pos = LZW.Decode(In, Pos, Width * Height, 1, Run, Whole);
    const int Complete = LZW.PixelsInLastRow() / Width;
    // On locals: the rows of a small image are a few bytes each, and the state would be
    // read again after every row written.
    const bool Interlaced = S.Interlaced;
    std::int32_t Row = 0;
    std::uint8_t Pass = 0;
    for (int Done = 0; Done < Complete; ++Done) {
        CopyShort(Pixels + static_cast<std::int64_t>(Height - 1 - Row) * Stride,
                  Run + static_cast<std::int64_t>(Done) * Width, static_cast<std::size_t>(Width));
        StepRow(Row, Pass, Height, Interlaced);
    }
    S.RowsDone = Complete;
    S.CurrentRow = Row;
    S.InterlacePass = Pass;
    S.BitmapStream.SetSize(StreamSize);
    ClearUnfinishedRows();
}

// Sets the bytes the data did not give to 0: each row's padding up to a multiple of 4, and
// every row never completed (a half-filled last row included).
void TGIFDecoder::ClearUnfinishedRows() {
    TGIFDecodeState& S = State;
    const int Width = S.ImageDescriptor.ImageWidth;
    const int Height = S.ImageDescriptor.ImageHeight;
    const std::int64_t Stride = BitmapRowBytes(Width);
    std::uint8_t* const Pixels = S.BitmapStream.Memory() + BitmapRowsAt;
    // The padding (1 to 3 bytes) is the end of each row's last 4-byte word: that word is
    // masked, as a call to memset per row costs more than the row's pixels in a narrow image.
    if (Stride > Width) {
        const auto Pad = static_cast<int>(Stride - Width);
        const std::uint32_t Keep = (std::uint32_t{1} << (8 * (4 - Pad))) - 1; // little-endian
        for (std::uint8_t* Word = Pixels + Stride - 4; Word < Pixels + Height * Stride;
             Word += Stride) {
            std::uint32_t Value;
            std::memcpy(&Value, Word, sizeof Value);
            Value &= Keep;
            std::memcpy(Word, &Value, sizeof Value);
        }
    }
    // The rows not completed are those after the last one completed in the rows' order,
    // from the one being filled on.
    for (int Left = Height - S.RowsDone; Left > 0; --Left) {
        std::memset(Pixels + static_cast<std::int64_t>(Height - 1 - S.CurrentRow) * Stride, 0,
                    static_cast<std::size_t>(Width));
        AdvanceRow();
    }
}

// Moves CurrentRow to the next row in the image's order; false once there is none.
bool TGIFDecoder::AdvanceRow() {
    TGIFDecodeState& S = State;
    StepRow(S.CurrentRow, S.InterlacePass, S.ImageDescriptor.ImageHeight, S.Interlaced);
    return S.CurrentRow < S.ImageDescriptor.ImageHeight;
}

// Counts the completed row and moves RowBuffer to the place of the next one; none once
// the image has all its rows.
std::uint8_t* TGIFDecoder::StoreRow() {
    TGIFDecodeState& S = State;
    ++S.RowsDone;
    if (!AdvanceRow())
        return S.RowBuffer = nullptr;
    // BMP rows are stored bottom row first.
    const int Height = S.ImageDescriptor.ImageHeight;
    const std::int64_t Stride = BitmapRowBytes(S.ImageDescriptor.ImageWidth);
    return S.RowBuffer = S.BitmapStream.Memory() + BitmapRowsAt +
                         static_cast<std::int64_t>(Height - 1 - S.CurrentRow) * Stride;
}

// BITMAPINFOHEADER of the frame, and room for the whole BMP image in BitmapStream. The
// pixel rows are not cleared first: decoding writes them, and ClearUnfinishedRows sets what it did
// not write to 0 (for a large image that halves the memory traffic).
void TGIFDecoder::PrepareBitmapHeader() {
    TGIFDecodeState& S = State;
    const int Width = S.ImageDescriptor.ImageWidth;
    const int Height = S.ImageDescriptor.ImageHeight;
    S.BitmapHeader = TBitmapInfoHeader{};
    S.BitmapHeader.Width = Width;
    S.BitmapHeader.Height = Height;

    S.BitmapStream.Clear();
    // A small image's rows are decoded into a run of its pixels after its BMP rows first.
    S.BitmapStream.SetSize(BitmapRowsAt + BitmapRowBytes(Width) * Height +
                           (DecodedWhole(Width, Height) ? std::int64_t{Width} * Height : 0));
    S.RowBuffer = S.BitmapStream.Memory() + BitmapRowsAt +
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
void TGIFDecoder::BuildBitmapImage() {
    TGIFDecodeState& S = State;
    const TBitmapInfoHeader& H = S.BitmapHeader;
    const auto FileSize = static_cast<std::uint32_t>(S.BitmapStream.Size() - BitmapImageAt);
    std::uint8_t* P = S.BitmapStream.Memory() + BitmapImageAt;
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
    CopyPieces<64>(P, Table.data(), Table.size());
}
