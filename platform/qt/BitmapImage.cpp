#include "platform/qt/BitmapImage.h"

#include "platform/BmpReader.h"
#include "platform/qt/ImageDecoding.h"

#include <cstring>
#include <new>

namespace {

void ReleasePixels(void* pixels) {
    delete static_cast<std::shared_ptr<const TPixels>*>(pixels);
}

} // namespace

QImage ImageOf(const std::shared_ptr<const TPixels>& pixels) {
    if (!pixels) {
        return {};
    }
    const bool indexed = pixels->Bits() == 8;
    const QImage::Format format = indexed ? QImage::Format_Indexed8 : QImage::Format_RGB32;
    const auto stride = static_cast<qsizetype>(pixels->Stride());
    QImage image;
    if (pixels->BottomUp()) {
        // A QImage has its top row first: these rows, read as they lie, are the picture
        // upside down, and the image is that turned over (a copy).
        image = QImage(pixels->Bytes(), pixels->Width(), pixels->Height(), stride, format)
                    .mirrored(false, true);
    } else {
        auto keep = std::make_unique<std::shared_ptr<const TPixels>>(pixels);
        image = QImage(pixels->Bytes(), pixels->Width(), pixels->Height(), stride, format,
                       ReleasePixels, keep.get());
        if (!image.isNull()) {
            keep.release(); // the image's now, released with its last copy
        }
    }
    if (image.isNull()) {
        return {};
    }
    if (indexed) {
        const TPixels::TColorTable& table = pixels->ColorTable();
        image.setColorTable(QList<QRgb>(table.begin(), table.end()));
    }
    return image;
}

std::unique_ptr<TPixels> PixelsOf(const QImage& image) {
    if (image.isNull()) {
        return nullptr;
    }
    const bool indexed = image.format() == QImage::Format_Indexed8;
    const QImage source = indexed ? image : image.convertToFormat(QImage::Format_RGB32);
    if (source.isNull()) {
        throw std::bad_alloc();
    }
    auto pixels = std::make_unique<TPixels>(source.width(), source.height(), indexed ? 8 : 32);
    const auto bytes = static_cast<std::size_t>(source.width()) * (indexed ? 1 : 4);
    for (int y = 0; y < source.height(); ++y) {
        std::memcpy(pixels->Row(y), source.constScanLine(y), bytes);
    }
    if (indexed) {
        const QList<QRgb> table = source.colorTable();
        pixels->SetColorTable(
            std::make_shared<const TPixels::TColorTable>(table.begin(), table.end()));
    }
    return pixels;
}

// The kinds of BMP file the shared reader leaves alone go to Qt's own BMP reader.
std::unique_ptr<TPixels> ReadOtherBmp(std::span<const std::uint8_t> bytes) {
    return PixelsOf(DecodeImage(bytes, "BMP"));
}
