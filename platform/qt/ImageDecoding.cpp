/*
 * Decodes an image file held in memory by lending its bytes to a read-only buffer and reading that
 * with Qt's reader for the named format alone.
 */
#include "platform/qt/ImageDecoding.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

QImage DecodeImage(std::span<const std::uint8_t> bytes, const char* format) {
    // The bytes are lent, not copied.
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // With detection off, bytes of another format give a null image instead of being tried against
    // other readers.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
