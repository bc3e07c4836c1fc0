#pragma once
// What one fuzz input does to the JPEG picture class; shared by the libFuzzer target and the
// regression test that replays its findings.

#include <cstddef>
#include <cstdint>

// Loads Bytes as a JPEG file, decodes and draws it, checks that the file's bytes and the
// stored form come back unchanged, and reads Bytes as a stored picture (length, data) too.
// The class's own errors are caught; a crash, a foreign exception or a broken round trip
// aborts.
void ExerciseJPEG(const std::uint8_t* Bytes, std::size_t Size);
