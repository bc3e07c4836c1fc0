/*
 * Turns embedded artwork bytes into pictures and glyphs through a memory stream. ReadStoredPicture
 * first rewrites the bytes in the stored form that WriteStoredPicture produces, so the picture
 * system chooses the graphic class by its name.
 */
#include "ui/StoredPictures.h"

#include "platform/StoredData.h"
#include "platform/TBitmap.h"
#include "platform/TMemoryStream.h"
#include "platform/TPicture.h"

#include <cstdint>

void WriteStoredPicture(TStream& Stream, std::string_view ClassName, Artwork::Bytes Data) {
    const auto NameLength = static_cast<std::uint8_t>(ClassName.size());
    Stream.WriteBuffer(&NameLength, 1);
    Stream.WriteBuffer(ClassName.data(), NameLength);
    WriteStoredLength(Stream, static_cast<std::int64_t>(Data.size()));
    Stream.WriteBuffer(Data.data(), static_cast<std::int64_t>(Data.size()));
}

void ReadStoredPicture(TPicture& Picture, std::string_view ClassName, Artwork::Bytes Data) {
    TMemoryStream Stream;
    // One allocation: class name, length and bytes.
    Stream.SetSize(static_cast<std::int64_t>(1 + ClassName.size() + 4 + Data.size()));
    WriteStoredPicture(Stream, ClassName, Data);
    // Rewinds so that ReadData starts at the length byte written first.
    Stream.SetPosition(0);
    Picture.ReadData(Stream);
}

void ReadGlyph(TBitmap& Glyph, Artwork::Bytes Bmp) {
    TMemoryStream Stream;
    Stream.Write(Bmp.data(), static_cast<std::int64_t>(Bmp.size()));
    // Rewinds after the write so that LoadFromStream reads the BMP from its first byte.
    Stream.SetPosition(0);
    Glyph.LoadFromStream(Stream);
}
