#pragma once
// What one fuzz input does to the platform's BMP reading; shared by the libFuzzer target and
// the regression test that replays its findings.

#include <cstddef>
#include <cstdint>

// Reads Bytes with the platform's own BMP reader and, where it takes the file, checks its
// image against Qt's reader; then loads Bytes into a bitmap (the reader, or Qt's for other
// files), draws it and saves and reloads it. A crash, a foreign exception or a differing
// image aborts.
void ExerciseBMP(const std::uint8_t* Bytes, std::size_t Size);
