#include "platform/TBitmap.h"

#include "platform/ByteOrder.h"
#include "platform/PlatformErrors.h"
#include "platform/PlatformText.h"
#include "platform/TCanvas.h"
#include "platform/TMemoryStream.h"
#include "platform/qt/BmpReader.h"
#include "platform/qt/GdiBitmaps.h"
#include "platform/qt/ImageDecoding.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>
#include <utility>
#include <vector>

namespace {

// BITMAPFILEHEADER: +0 "BM", +2 file size (u32), +6 two reserved u16, +10 offset of pixels.
constexpr std::int64_t FileHeaderSize = 14;

TPaletteEntries EntriesOf(const QImage& Image) {
    TPaletteEntries Entries{};
    const QList<QRgb> Table = Image.colorTable();
    for (qsizetype i = 0; i < Table.size() && i < 256; ++i)
        Entries[static_cast<std::size_t>(i)] = Table[i];
    return Entries;
}

void ApplyPalette(QImage& Image, HPALETTE Palette) {
    if (Palette == 0 || Image.format() != QImage::Format_Indexed8)
        return;
    const TPaletteEntries Entries = GetPaletteEntries(Palette);
    QList<QRgb> Table(Image.colorCount() > 0 ? Image.colorCount() : 256);
    for (qsizetype i = 0; i < Table.size(); ++i)
        Table[i] = Entries[static_cast<std::size_t>(i)];
    Image.setColorTable(Table);
}

} // namespace

TBitmap::TBitmap() : FImage(std::make_unique<QImage>()) {}

TBitmap::~TBitmap() {
    FreePalette();
}

void TBitmap::Assign(TGraphic* Source) {
    if (Source == this)
        return;
    if (auto* Bitmap = dynamic_cast<TBitmap*>(Source)) {
        SetImage(*Bitmap->FImage);
        return;
    }
    TGraphic::Assign(Source);
}

void TBitmap::Draw(TCanvas& Canvas, const TRect& Rect) {
    if (FImage->isNull())
        return;
    Canvas.Painter().drawImage(QRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()), *FImage);
}

bool TBitmap::GetEmpty() {
    return FImage->isNull();
}
int TBitmap::GetHeight() {
    return FImage->isNull() ? FEmptyHeight : FImage->height();
}
int TBitmap::GetWidth() {
    return FImage->isNull() ? FEmptyWidth : FImage->width();
}

void TBitmap::SetHeight(int Value) {
    Resize(GetWidth(), Value);
}

void TBitmap::SetWidth(int Value) {
    Resize(Value, GetHeight());
}

// Keeps the pixels that still fit; new ones are 0 (black, or index 0).
void TBitmap::Resize(int Width, int Height) {
    if (Width == GetWidth() && Height == GetHeight())
        return;
    if (Width <= 0 || Height <= 0) {
        // No image has a zero side; the sizes are kept until both are set.
        SetImage(QImage());
        FEmptyWidth = std::max(Width, 0);
        FEmptyHeight = std::max(Height, 0);
        return;
    }
    if (FImage->isNull()) {
        QImage Blank(Width, Height, QImage::Format_RGB32);
        Blank.fill(0);
        SetImage(Blank);
        return;
    }
    SetImage(FImage->copy(0, 0, Width, Height));
}

HPALETTE TBitmap::GetPalette() {
    if (FPalette == 0 && FImage->colorCount() > 0)
        FPalette = CreatePalette(EntriesOf(*FImage));
    return FPalette;
}

void TBitmap::SetPalette(HPALETTE Value) {
    if (Value == FPalette)
        return;
    QImage Image = *FImage;
    ApplyPalette(Image, Value);
    SetImage(Image);
    FPalette = Value;
    SetPaletteModified(true);
}

namespace {

// Qt draws an indexed image by looking each pixel up in its colour table without a bound
// check, so a file whose pixels name entries past its table (Qt's reader takes such files)
// would make drawing read past the table. Such an image gets black entries up to its
// highest index; the pixels of a sound file all lie within its table and are not touched.
QImage WithWholeColourTable(QImage Image) {
    // With all 256 entries (as every GIF frame has) no pixel can name one past the table.
    if (Image.format() != QImage::Format_Indexed8 || Image.colorCount() >= 256)
        return Image;
    int Highest = 0;
    for (int Row = 0; Row < Image.height(); ++Row) {
        const uchar* Line = Image.constScanLine(Row);
        Highest = std::max<int>(Highest, *std::max_element(Line, Line + Image.width()));
    }
    if (Highest < Image.colorCount())
        return Image;
    QList<QRgb> Table = Image.colorTable();
    while (Table.size() <= Highest)
        Table.append(qRgb(0, 0, 0));
    Image.setColorTable(Table);
    return Image;
}

} // namespace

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
    if (Header[0] != 'B' || Header[1] != 'M' || FileSize < FileHeaderSize)
        throw EInvalidGraphic(PlatformText(TPlatformText::InvalidBitmap));

    // A memory stream lends its bytes directly; anything else is read into a copy first.
    const std::int64_t Rest = static_cast<std::int64_t>(FileSize) - FileHeaderSize;
    std::vector<std::uint8_t> Copy;
    const std::uint8_t* Bytes = nullptr;
    auto* Memory = dynamic_cast<TMemoryStream*>(&Stream);
    if (Memory != nullptr && Memory->Position() >= FileHeaderSize &&
        Memory->Size() - Memory->Position() >= Rest) {
        Bytes = Memory->Memory() + Memory->Position() - FileHeaderSize;
        Memory->Seek(Rest, TSeekOrigin::soCurrent);
    } else {
        // A damaged size is refused before anything is allocated for it.
        if (Rest > Stream.Size() - Stream.Position())
            throw EReadError(PlatformText(TPlatformText::ReadError));
        Copy.resize(FileSize);
        std::memcpy(Copy.data(), Header, FileHeaderSize);
        Stream.ReadBuffer(Copy.data() + FileHeaderSize, Rest);
        Bytes = Copy.data();
    }
    const std::span<const std::uint8_t> File{Bytes, FileSize};
    std::optional<QImage> Plain = ReadPlainBmp(File);
    const QImage Image = WithWholeColourTable(Plain ? std::move(*Plain) : DecodeImage(File, "BMP"));
    if (Image.isNull())
        throw EInvalidGraphic(PlatformText(TPlatformText::InvalidBitmap));
    SetImage(Image);
}

void TBitmap::LoadFromMemoryStream(TMemoryStream& Stream) {
    // Below this the 1078 bytes of headers and colour table that come with the stream's
    // memory would cost more than a copy of the pixels.
    constexpr std::int64_t AdoptFrom = 64 * 1024;
    if (Stream.Position() == 0 && Stream.Size() >= AdoptFrom) {
        try {
            if (std::optional<QImage> Image = AdoptPlainBmp(Stream)) {
                SetImage(*Image);
                return;
            }
        } catch (const std::bad_alloc&) {
            throw EOutOfMemory(PlatformText(TPlatformText::OutOfMemory));
        }
    }
    LoadFromStream(Stream);
}

void TBitmap::SaveToStream(TStream& Stream) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    if (!FImage->isNull())
        FImage->save(&Buffer, "BMP");
    Stream.WriteBuffer(Bytes.constData(), Bytes.size());
}

void TBitmap::LoadFromClipboardFormat(TClipboardFormat Format, THandle Data, HPALETTE Palette) {
    if (Format != CF_BITMAP)
        throw EInvalidGraphic(PlatformText(TPlatformText::UnsupportedClipboardFormat));
    QImage Image = BitmapHandleImage(Data);
    if (Image.isNull())
        throw EInvalidGraphic(PlatformText(TPlatformText::InvalidBitmap));
    ApplyPalette(Image, Palette);
    SetImage(Image);
}

void TBitmap::SaveToClipboardFormat(TClipboardFormat& Format, THandle& Data, HPALETTE& Palette) {
    Format = CF_BITMAP;
    Data = CreateBitmapHandle(*FImage);
    Palette = FImage->colorCount() > 0 ? CreatePalette(EntriesOf(*FImage)) : 0;
}

int TBitmap::BitsPerPixel() const {
    return FImage->depth();
}

const std::uint8_t* TBitmap::ScanLine(int Row) const {
    return FImage->constScanLine(Row);
}

std::uint32_t TBitmap::ColorTableEntry(int Index) const {
    return Index >= 0 && Index < FImage->colorCount() ? FImage->color(Index) : 0;
}

int TBitmap::ColorTableSize() const {
    return FImage->colorCount();
}

std::int64_t TBitmap::ImageKey() const {
    return FImage->cacheKey();
}

const QImage& TBitmap::Image() const {
    return *FImage;
}

void TBitmap::SetImage(const QImage& Image) {
    *FImage = Image;
    FEmptyWidth = 0;
    FEmptyHeight = 0;
    FreePalette();
    SetPaletteModified(true);
    Changed();
}

void TBitmap::FreePalette() {
    if (FPalette != 0)
        DeleteObject(FPalette);
    FPalette = 0;
}
