#pragma once

// The window design's pictures in their stored forms, made from the embedded artwork.

#include "resources/Artwork.h"

#include <string_view>

class TBitmap;
class TPicture;
class TStream;

// Writes a picture's stored form: a length byte, the class name, then the class's own data,
// here a 4-byte little-endian length and the file's bytes.
void WriteStoredPicture(TStream& Stream, std::string_view ClassName, Artwork::Bytes Data);
// Hands the stored form of Data, read by the class ClassName, to the picture system, which
// makes the graphic of the class registered under that name.
void ReadStoredPicture(TPicture& Picture, std::string_view ClassName, Artwork::Bytes Data);
// Loads a button's glyph from the bytes of a BMP file.
void ReadGlyph(TBitmap& Glyph, Artwork::Bytes Bmp);
