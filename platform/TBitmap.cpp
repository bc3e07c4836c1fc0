/*
 * Holds a bitmap as shared, read-only pixels (8-bit indexed or 32-bit). It reads BMP files from
 * streams, writes uncompressed BMP files and exchanges clipboard bitmap handles. New images are
 * installed through SetPixels, which widens a short colour table, frees the cached palette handle
 * and reports the change. GetPalette makes the palette handle from the colour table on first
 * request; SetPixels and the destructor free it. An empty bitmap keeps separately set width and
 * height until both are positive.
 */
#include "platform/TBitmap.h"

#include "platform/BmpReader.h"
#include "platform/ByteOrder.h"
#include "platform/GdiBitmaps.h"
#include "platform/PlatformErrors.h"
#include "platform/PlatformText.h"
#include "platform/TCanvas.h"
#include "platform/TMemoryStream.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace {

// BITMAPFILEHEADER: +0 "BM", +2 file size (u32), +6 two reserved u16, +10 offset of pixels.
constexpr std::int64_t FileHeaderSize = 14;
// The size of the BITMAPINFOHEADER that BmpFile writes; the colour table follows it.
constexpr std::int64_t InfoHeaderSize = 40;

// Copies at most as many entries as TPaletteEntries holds; entries past the table stay zero.
TPaletteEntries EntriesOf(const TPixels& Pixels) {
    TPaletteEntries Entries{};
    const TPixels::TColorTable& Table = Pixels.ColorTable();
    std::copy_n(Table.begin(), std::min<std::size_t>(Table.size(), Entries.size()),
                Entries.begin());
    return Entries;
}

// New pixels with the palette's entries as colour table; none when nothing changes.
std::shared_ptr<const TPixels> WithPalette(const std::shared_ptr<const TPixels>& Pixels,
                                           TPaletteHandle Palette) {
    // With no palette, no pixels, or pixels that are not 8-bit, the same pixel object is handed
    // back.
    if (Palette == 0 || !Pixels || Pixels->Bits() != 8)
        return Pixels;
    const TPaletteEntries Entries = GetPaletteEntries(Palette);
    // An 8-bit image without a table takes 256 entries; otherwise its own table length is kept,
    // capped by the palette's size. Example: a 16-entry table keeps the palette's first 16
    // entries.
    const std::size_t Count = Pixels->ColorTable().empty() ? 256 : Pixels->ColorTable().size();
    // The new table goes on a copy, so the shared pixels are not altered.
    auto Result = Pixels->Copy(Pixels->Width(), Pixels->Height());
    Result->SetColorTable(std::make_shared<const TPixels::TColorTable>(
        Entries.begin(),
        Entries.begin() + static_cast<std::ptrdiff_t>(std::min(Count, Entries.size()))));
    return Result;
}

// Drawing looks each pixel up in the colour table, so a file whose pixels name entries past
// its table would make it read past the table. Such an image gets black entries up to its
// highest index; the pixels of a sound file all lie within its table and are not touched.
std::shared_ptr<const TPixels> WithWholeColourTable(std::shared_ptr<const TPixels> Pixels) {
    // With all 256 entries (as every GIF frame has) no pixel can name one past the table.
    if (!Pixels || Pixels->Bits() != 8 || Pixels->ColorTable().size() >= 256)
        return Pixels;
    // Scans every row for the highest index in use.
    int Highest = 0;
    for (int Row = 0; Row < Pixels->Height(); ++Row) {
        const std::uint8_t* Line = Pixels->Row(Row);
        Highest = std::max<int>(Highest, *std::max_element(Line, Line + Pixels->Width()));
    }
    if (Highest < static_cast<int>(Pixels->ColorTable().size()))
        return Pixels;
    TPixels::TColorTable Table = Pixels->ColorTable();
    // Example: a 16-entry table whose pixels reach index 20 grows to 21 entries, and entries 16 to
    // 20 are 0xFF000000.
    Table.resize(static_cast<std::size_t>(Highest) + 1, 0xFF000000u);
    auto Whole = Pixels->Copy(Pixels->Width(), Pixels->Height());
    Whole->SetColorTable(std::make_shared<const TPixels::TColorTable>(std::move(Table)));
    return Whole;
}

// Stores the low 16 bits of Value, low byte first; PutLE32 writes two such halves, so 0x12345678
// becomes 78 56 34 12.
void PutLE16(std::uint8_t* At, std::uint32_t Value) {
    At[0] = static_cast<std::uint8_t>(Value);
    At[1] = static_cast<std::uint8_t>(Value >> 8);
}

void PutLE32(std::uint8_t* At, std::uint32_t Value) {
    PutLE16(At, Value);
    PutLE16(At + 2, Value >> 16);
}

// An uncompressed bottom-up BMP file: 8 bits with the colour table, or 24 bits for 32.
std::vector<std::uint8_t> BmpFile(const TPixels& Pixels) {
    const bool Indexed = Pixels.Bits() == 8;
    const std::size_t Colours = Indexed ? Pixels.ColorTable().size() : 0;
    const auto Width = static_cast<std::size_t>(Pixels.Width());
    // Rows are padded to a multiple of 4 bytes. Example: 5 pixels take 15 bytes at 24 bits,
    // rounded to 16; at 8 bits, 5 bytes round to 8.
    const std::size_t Stride = ((Indexed ? Width : Width * 3) + 3) & ~std::size_t{3};
    // Pixel data starts after both headers and 4 bytes per table entry: 54 + 4 × 256 = 1078 for a
    // full table.
    const std::size_t PixelsAt = FileHeaderSize + InfoHeaderSize + 4 * Colours;
    const std::size_t Size = PixelsAt + Stride * static_cast<std::size_t>(Pixels.Height());
    std::vector<std::uint8_t> File(Size, 0);
    std::uint8_t* P = File.data();
    P[0] = 'B';
    P[1] = 'M';
    // The reserved bytes at offset 6, and the compression field at offset 30, keep the zeros the
    // vector started with; 0 there means uncompressed.
    PutLE32(P + 2, static_cast<std::uint32_t>(Size));
    PutLE32(P + 10, static_cast<std::uint32_t>(PixelsAt));
    PutLE32(P + 14, InfoHeaderSize);
    PutLE32(P + 18, static_cast<std::uint32_t>(Pixels.Width()));
    // A positive height marks the rows as stored bottom-up.
    PutLE32(P + 22, static_cast<std::uint32_t>(Pixels.Height()));
    PutLE16(P + 26, 1);
    PutLE16(P + 28, Indexed ? 8 : 24);
    PutLE32(P + 34, static_cast<std::uint32_t>(Size - PixelsAt));
    PutLE32(P + 38, 2835); // 72 dots per inch
    PutLE32(P + 42, 2835);
    // The counts of colours used and colours important both equal the table size; both are 0 in a
    // 24-bit file.
    PutLE32(P + 46, static_cast<std::uint32_t>(Colours));
    PutLE32(P + 50, static_cast<std::uint32_t>(Colours));
    for (std::size_t i = 0; i < Colours; ++i) {
        const std::uint32_t Entry = Pixels.ColorTable()[i];
        std::uint8_t* At = P + FileHeaderSize + InfoHeaderSize + 4 * i;
        // Entries go out as blue, green, red; the fourth byte stays 0.
        At[0] = static_cast<std::uint8_t>(Entry);
        At[1] = static_cast<std::uint8_t>(Entry >> 8);
        At[2] = static_cast<std::uint8_t>(Entry >> 16);
    }
    // Row Y lands at file row Height-1-Y, so the top row is written last.
    for (int Y = 0; Y < Pixels.Height(); ++Y) {
        std::uint8_t* Out =
            P + PixelsAt + Stride * static_cast<std::size_t>(Pixels.Height() - 1 - Y);
        if (Indexed) {
            std::memcpy(Out, Pixels.Row(Y), Width);
            continue;
        }
        // Each 32-bit pixel is read as one word; its low three bytes go out as blue, green, red,
        // and the top byte is dropped.
        const auto* In = reinterpret_cast<const std::uint32_t*>(Pixels.Row(Y));
        for (std::size_t X = 0; X < Width; ++X, Out += 3) {
            Out[0] = static_cast<std::uint8_t>(In[X]);
            Out[1] = static_cast<std::uint8_t>(In[X] >> 8);
            Out[2] = static_cast<std::uint8_t>(In[X] >> 16);
        }
    }
    return File;
}

} // namespace

TBitmap::TBitmap() = default;

TBitmap::~TBitmap() {
    FreePalette();
}

void TBitmap::Assign(TGraphic* Source) {
    if (Source == this)
        return;
    // Another TBitmap's pixels are shared, not copied; other graphic classes go to
    // TGraphic::Assign.
    if (auto* Bitmap = dynamic_cast<TBitmap*>(Source)) {
        SetPixels(Bitmap->FPixels);
        return;
    }
    TGraphic::Assign(Source);
}

bool TBitmap::GetEmpty() {
    return !FPixels;
}
int TBitmap::GetHeight() {
    // Without pixels, the size comes from the values Resize kept.
    return FPixels ? FPixels->Height() : FEmptyHeight;
}
int TBitmap::GetWidth() {
    return FPixels ? FPixels->Width() : FEmptyWidth;
}

void TBitmap::SetHeight(int Value) {
    Resize(GetWidth(), Value);
}

void TBitmap::SetWidth(int Value) {
    Resize(Value, GetHeight());
}

// Keeps the pixels that still fit; new ones are 0 (black, or index 0).
void TBitmap::Resize(int Width, int Height) {
    // Equal sizes change nothing, so Changed is not raised.
    if (Width == GetWidth() && Height == GetHeight())
        return;
    if (Width <= 0 || Height <= 0) {
        // No image has a zero side; the sizes are kept until both are set.
        SetPixels(nullptr);
        // SetPixels clears the kept sizes, so they are stored after it; negative sizes become 0.
        // Example: SetWidth(10) on an empty bitmap keeps 10×0 and no pixels, and a later
        // SetHeight(5) makes 10×5 pixels.
        FEmptyWidth = std::max(Width, 0);
        FEmptyHeight = std::max(Height, 0);
        return;
    }
    try {
        // The first pixels are made at 32 bits per pixel.
        if (!FPixels)
            SetPixels(std::make_shared<const TPixels>(Width, Height, 32));
        else
            SetPixels(FPixels->Copy(Width, Height));
    } catch (const std::bad_alloc&) {
        // Allocation failure is raised as the platform's EOutOfMemory.
        throw EOutOfMemory(PlatformText(TPlatformText::OutOfMemory));
    }
}

TPaletteHandle TBitmap::GetPalette() {
    // Made once and cached until SetPixels or the destructor frees it; an image without a colour
    // table returns 0.
    if (FPalette == 0 && ColorTableSize() > 0)
        FPalette = CreatePalette(EntriesOf(*FPixels));
    return FPalette;
}

void TBitmap::SetPalette(TPaletteHandle Value) {
    if (Value == FPalette)
        return;
    // SetPixels frees the old handle and zeroes FPalette, so Value is stored afterwards; the
    // bitmap then holds Value and deletes it in FreePalette.
    SetPixels(WithPalette(FPixels, Value));
    FPalette = Value;
    SetPaletteModified(true);
}

void TBitmap::LoadFromStream(TStream& Stream) {
    try {
        ReadBmp(Stream);
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory(PlatformText(TPlatformText::OutOfMemory));
    }
}

void TBitmap::ReadBmp(TStream& Stream) {
    std::uint8_t Header[FileHeaderSize];
    Stream.ReadBuffer(Header, FileHeaderSize);
    const std::uint32_t FileSize = ReadLE32(Header + 2);
    // Only the signature and a file size of at least 14 bytes are checked here; the readers judge
    // the rest.
    if (Header[0] != 'B' || Header[1] != 'M' || FileSize < FileHeaderSize)
        throw EInvalidGraphic(PlatformText(TPlatformText::InvalidBitmap));

    // A memory stream lends its bytes directly; anything else is read into a copy first.
    const std::int64_t Rest = static_cast<std::int64_t>(FileSize) - FileHeaderSize;
    std::vector<std::uint8_t> Copy;
    const std::uint8_t* Bytes = nullptr;
    auto* Memory = dynamic_cast<TMemoryStream*>(&Stream);
    // Lending needs the 14 header bytes to lie in the stream's memory just before the position,
    // and the whole rest of the file after it.
    if (Memory != nullptr && Memory->Position() >= FileHeaderSize &&
        Memory->Size() - Memory->Position() >= Rest) {
        // Points back to the header so that the span starts at the file's first byte; the Seek
        // then skips the file as a read would.
        Bytes = Memory->Memory() + Memory->Position() - FileHeaderSize;
        Memory->Seek(Rest, TSeekOrigin::soCurrent);
    } else {
        // A damaged size is refused before anything is allocated for it.
        if (Rest > Stream.Size() - Stream.Position())
            throw EReadError(PlatformText(TPlatformText::ReadError));
        // Example: a FileSize of 1078 reads a 1064-byte rest after the 14 header bytes already
        // held.
        Copy.resize(FileSize);
        std::memcpy(Copy.data(), Header, FileHeaderSize);
        Stream.ReadBuffer(Copy.data() + FileHeaderSize, Rest);
        Bytes = Copy.data();
    }
    const std::span<const std::uint8_t> File{Bytes, FileSize};
    // ReadOtherBmp is tried only when ReadPlainBmp returns null; if both return null, the data is
    // refused.
    std::shared_ptr<TPixels> Pixels = ReadPlainBmp(File);
    if (!Pixels)
        Pixels = ReadOtherBmp(File);
    if (!Pixels)
        throw EInvalidGraphic(PlatformText(TPlatformText::InvalidBitmap));
    SetPixels(std::move(Pixels));
}

void TBitmap::LoadFromMemoryStream(TMemoryStream& Stream) {
    // Below this the 1078 bytes of headers and colour table that come with the stream's
    // memory would cost more than a copy of the pixels.
    constexpr std::int64_t AdoptFrom = 64 * 1024;
    if (Stream.Size() - Stream.Position() >= AdoptFrom) {
        try {
            // A null result falls back to the copying LoadFromStream below.
            if (std::shared_ptr<TPixels> Pixels = AdoptPlainBmp(Stream)) {
                SetPixels(std::move(Pixels));
                return;
            }
        } catch (const std::bad_alloc&) {
            throw EOutOfMemory(PlatformText(TPlatformText::OutOfMemory));
        }
    }
    LoadFromStream(Stream);
}

void TBitmap::SaveToStream(TStream& Stream) {
    // An empty bitmap writes nothing, not even a header.
    if (!FPixels)
        return;
    const std::vector<std::uint8_t> File = BmpFile(*FPixels);
    Stream.WriteBuffer(File.data(), static_cast<std::int64_t>(File.size()));
}

void TBitmap::LoadFromClipboardFormat(TClipboardFormat Format, THandle Data,
                                      TPaletteHandle Palette) {
    if (Format != BitmapClipboardFormat)
        throw EInvalidGraphic(PlatformText(TPlatformText::UnsupportedClipboardFormat));
    std::shared_ptr<const TPixels> Pixels = BitmapHandlePixels(Data);
    // A handle that yields no pixels is refused as invalid.
    if (!Pixels)
        throw EInvalidGraphic(PlatformText(TPlatformText::InvalidBitmap));
    // A given palette replaces an 8-bit image's colour table.
    SetPixels(WithPalette(Pixels, Palette));
}

void TBitmap::SaveToClipboardFormat(TClipboardFormat& Format, THandle& Data,
                                    TPaletteHandle& Palette) {
    Format = BitmapClipboardFormat;
    Data = CreateBitmapHandle(FPixels);
    // Unlike GetPalette, this makes a new palette handle on each call and does not keep it in
    // FPalette.
    Palette = ColorTableSize() > 0 ? CreatePalette(EntriesOf(*FPixels)) : 0;
}

int TBitmap::BitsPerPixel() const {
    return FPixels ? FPixels->Bits() : 0;
}

const std::uint8_t* TBitmap::ScanLine(int Row) const {
    // An empty bitmap or an out-of-range row gives null.
    if (!FPixels || Row < 0 || Row >= FPixels->Height())
        return nullptr;
    return FPixels->Row(Row);
}

std::uint32_t TBitmap::ColorTableEntry(int Index) const {
    // Indexes outside the table give 0.
    return Index >= 0 && Index < ColorTableSize()
               ? FPixels->ColorTable()[static_cast<std::size_t>(Index)]
               : 0;
}

int TBitmap::ColorTableSize() const {
    return FPixels ? static_cast<int>(FPixels->ColorTable().size()) : 0;
}

std::int64_t TBitmap::ImageKey() const {
    return FPixels ? FPixels->Key() : 0;
}

void TBitmap::SetPixels(std::shared_ptr<const TPixels> Pixels) {
    // Each new image passes through WithWholeColourTable, so drawing never indexes past its table.
    // The kept empty sizes are cleared here, and Resize sets them afterwards when needed.
    FPixels = WithWholeColourTable(std::move(Pixels));
    FEmptyWidth = 0;
    FEmptyHeight = 0;
    // The cached palette describes the old table; GetPalette makes a new one on demand.
    FreePalette();
    SetPaletteModified(true);
    Changed();
}

void TBitmap::FreePalette() {
    if (FPalette != 0)
        DeleteObject(FPalette);
    // Zeroing the handle makes a later FreePalette skip DeleteObject.
    FPalette = 0;
}

void TBitmap::Draw(TCanvas& Canvas, const TRect& Rect) {
    // An image with a zero side draws nothing.
    if (FPixels && FPixels->Width() > 0 && FPixels->Height() > 0)
        Canvas.StretchPixels(Rect, FPixels);
}
