#pragma once
// What one fuzz input does to the GIF picture class. Shared by the libFuzzer target and
// the regression test that replays its findings, so both run exactly the same calls.

#include <cstddef>
#include <cstdint>

// Loads Bytes as a GIF file, decodes it, draws every frame (at most a few) into a small
// image, round-trips the stored form, and reads Bytes as a stored picture too. The picture
// class may raise its own exceptions (EGifException, the platform's errors); they are caught
// here. Anything else, a crash or a broken round trip, escapes or aborts.
void ExerciseGIF(const std::uint8_t* Bytes, std::size_t Size);
