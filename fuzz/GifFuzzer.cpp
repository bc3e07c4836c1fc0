// libFuzzer target: arbitrary bytes through the GIF picture class (see GifExercise.h).
// Run it with fuzz/run.sh SECONDS.

#include "fuzz/GifExercise.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    ExerciseGIF(Data, Size);
    return 0;
}
