// libFuzzer target: arbitrary bytes through ExerciseStoredPicture (see StoredPictureExercise.h).
// Run it with fuzz/run.sh stored_picture SECONDS.

#include "fuzz/StoredPictureExercise.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    ExerciseStoredPicture(Data, Size);
    return 0;
}
