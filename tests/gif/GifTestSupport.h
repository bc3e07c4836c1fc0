#pragma once

// Helpers shared by the GIF tests: loading bytes into a picture, decoding it, reading
// frames back as palette indices, and building small GIF files field by field.

#include "gif/DFGif.h"
#include "platform/TBitmap.h"
#include "platform/TMemoryStream.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using TBytes = std::vector<std::uint8_t>;

TBytes ReadFileBytes(const std::string& Path);
TMemoryStream StreamOf(const TBytes& Bytes);

// A picture loaded from Bytes (nothing decoded yet).
std::unique_ptr<TGIFImage> LoadGIF(const TBytes& Bytes);
// Decodes through AssignTo; the EGifException text, or nothing when decoding succeeded.
std::optional<std::string> Decode(TGIFImage& GIF);
// W x H palette indices, top row first.
TBytes FrameIndices(TBitmap& Frame);

// Pieces of a GIF file. Each returns its bytes so that a fixture reads as a list of fields.
struct GifBytes {
    // "GIF89a" (or another signature) and the logical screen descriptor.
    static TBytes Header(int Width, int Height, int Flags, const char* Signature = "GIF89a");
    // Graphic control extension with a delay in hundredths of a second.
    static TBytes GraphicControl(int Hundredths);
    // Image descriptor (separator included).
    static TBytes ImageDescriptor(int Width, int Height, int Flags, int Left = 0, int Top = 0);
    // Image data: minimum code size byte, Pixels as literal codes (a clear code before the
    // code width would grow), the end code, sub-blocks of at most 255 bytes, zero length.
    static TBytes LiteralImageData(const TBytes& Pixels, int MinCodeSize);
    // Image data from explicit codes: each {code, width in bits}, packed LSB first.
    static TBytes CodedImageData(int MinCodeSize, const std::vector<std::pair<int, int>>& Codes,
                                 bool Terminate = true);
    // A colour table of 2^(n+1) entries, entry i = (i, 2i, 3i) unless given.
    static TBytes ColorTable(int Entries);
};

TBytes Concat(std::initializer_list<TBytes> Parts);

// A whole one-image file: header with a global table, the image, the trailer.
TBytes SimpleGIF(int Width, int Height, const TBytes& Pixels, int ImageFlags = 0,
                 int TableBits = 7);
