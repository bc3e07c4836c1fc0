// libFuzzer target: arbitrary bytes through ExerciseJPEG (see JpegExercise.h).
// Run it with fuzz/run.sh jpeg SECONDS.

#include "fuzz/JpegExercise.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    ExerciseJPEG(Data, Size);
    return 0;
}
