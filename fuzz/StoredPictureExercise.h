#pragma once
// What one fuzz input does to the stored pictures of the window design; shared by the
// libFuzzer target and the regression test that replays its findings.

#include <cstddef>
#include <cstdint>

// Reads Bytes as a picture's stored form (class name, the class's data) with the GIF and
// JPEG classes registered as at start-up, draws the graphic and writes the form back; then
// hands the bytes after the first to ReadStoredPicture under a class name the first byte
// picks, and to ReadGlyph. The program's own errors are caught; a crash, a foreign
// exception or a stored form that does not read back aborts.
void ExerciseStoredPicture(const std::uint8_t* Bytes, std::size_t Size);
