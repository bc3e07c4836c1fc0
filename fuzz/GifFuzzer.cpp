// libFuzzer target: arbitrary bytes through the GIF picture class (see GifExercise.h), with
// a structure-aware mutator (GifGenerator.h) beside libFuzzer's own byte mutations.
// Run it with fuzz/run.sh gif SECONDS.

#include "fuzz/GifExercise.h"
#include "fuzz/GifGenerator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* Data, std::size_t Size, std::size_t MaxSize);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    ExerciseGIF(Data, Size);
    return 0;
}

// Half of the mutations are libFuzzer's byte-level ones on the whole file; the other half
// change the file's structure, with libFuzzer's mutator for the bytes of one block.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* Data, std::size_t Size,
                                               std::size_t MaxSize, unsigned int Seed) {
    if (Seed % 2 == 0)
        return LLVMFuzzerMutate(Data, Size, MaxSize);
    const fuzzing::TByteMutator ByteMutator = [](const fuzzing::TBytes& Bytes, std::size_t Limit) {
        fuzzing::TBytes Out(Bytes);
        Out.resize(std::max(Limit, Bytes.size()) + 1);
        Out.resize(LLVMFuzzerMutate(Out.data(), Bytes.size(), Out.size()));
        return Out;
    };
    const fuzzing::TBytes Out =
        fuzzing::MutateGif(fuzzing::TBytes(Data, Data + Size), MaxSize, Seed / 2, ByteMutator);
    std::memcpy(Data, Out.data(), Out.size());
    return Out.size();
}
