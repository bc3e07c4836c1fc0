#pragma once

// A direct reader for the two kinds of BMP file the program makes and stores: uncompressed
// 24-bit images and 8-bit images with a colour table. Used inside platform/ only (Qt types).

#include <QImage>

#include <cstdint>
#include <optional>
#include <span>

// The image of such a file, in the formats Qt's own BMP reader gives (RGB32 for 24 bits,
// Indexed8 with the file's colour table for 8); nothing for any other kind of file, or for
// a file whose parts do not fit in its bytes, which are then left to Qt's reader. Qt's
// reader sets up a device and a handler for every image, most of the work for the small
// glyphs and GIF frames read at start-up.
std::optional<QImage> ReadPlainBmp(std::span<const std::uint8_t> bytes);
