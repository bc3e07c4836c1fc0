// libFuzzer target: arbitrary bytes through ExerciseBMP (see BmpExercise.h).
// Run it with fuzz/run.sh bmp SECONDS.

#include "fuzz/BmpExercise.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    ExerciseBMP(Data, Size);
    return 0;
}
