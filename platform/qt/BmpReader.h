#pragma once

// A direct reader for the two kinds of BMP file the program makes and stores: uncompressed
// 24-bit images and 8-bit images with a colour table. Used inside platform/ only (Qt types).

#include "platform/TMemoryStream.h"

#include <QImage>

#include <cstdint>
#include <optional>
#include <span>

// The image of such a file, in the formats Qt's own BMP reader gives (RGB32 for 24 bits,
// Indexed8 with the file's colour table for 8); nothing for any other kind of file, or for
// a file whose parts do not fit in its bytes, which are then left to Qt's reader. Qt's
// reader sets up a device and a handler for every image, most of the work for the small
// glyphs and GIF frames read at start-up.
// A file that is sound but whose image cannot be allocated raises std::bad_alloc.
std::optional<QImage> ReadPlainBmp(std::span<const std::uint8_t> bytes);

// The same for an 8-bit file that fills the whole stream, without a second copy of its
// pixels: the image takes over the stream's memory (rows moved within it to Qt's layout),
// and the stream is left empty. Nothing, and the stream untouched, for any other file.
std::optional<QImage> AdoptPlainBmp(TMemoryStream& stream);
