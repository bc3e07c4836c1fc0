#pragma once

// A direct reader for the two kinds of BMP file the program makes and stores: uncompressed
// 24-bit images and 8-bit images with a colour table. Used inside platform/ only.

#include "platform/TMemoryStream.h"
#include "platform/TPixels.h"

#include <cstdint>
#include <memory>
#include <span>

// The pixels of such a file: 32 bits for 24 (top row first), 8 bits with the file's colour
// table for 8 (the rows in the file's order: one copy of them all);
// none for any other kind of file, or for a file whose parts do not fit in its bytes, which
// are then left to ReadOtherBmp. A file that is sound but whose pixels cannot be allocated
// raises std::bad_alloc. The pixels come shared, as a bitmap keeps them: one allocation for
// them and their count.
std::shared_ptr<TPixels> ReadPlainBmp(std::span<const std::uint8_t> bytes);

// The same for an 8-bit file that fills the stream from its position to its end, without a
// copy of its pixels: they take over the stream's memory, the rows where they lie (bottom row
// first, as the file has them, unless its height is negative), and the stream is left empty.
// The rows must start on a 4-byte boundary in memory. None, and the stream untouched, for
// any other file or place; std::bad_alloc, the stream emptied, when the pixels' own record
// cannot be allocated.
std::shared_ptr<TPixels> AdoptPlainBmp(TMemoryStream& stream);

// Defined by the backend: the other kinds of BMP file (other depths, compressed ones) as far
// as it reads them; none for a file it does not take.
std::unique_ptr<TPixels> ReadOtherBmp(std::span<const std::uint8_t> bytes);
