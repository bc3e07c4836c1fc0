#pragma once
// Structure-aware GIF inputs for fuzzing. Random byte flips rarely get past a GIF's header
// and sub-block framing, and never build a long LZW stream; these functions write valid
// headers and framing around LZW streams chosen to stress the decoder: strings that grow by
// one pixel a code (the largest expansion a code stream allows), a full table used without
// a clear code, data running far past the image's last row, random and truncated codes,
// and many frames.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace fuzzing {

using TBytes = std::vector<std::uint8_t>;

// A whole GIF file of at most MaxSize bytes, chosen by Seed.
TBytes GenerateGif(std::uint32_t Seed, std::size_t MaxSize);

// Changes the bytes of one block of Data: given the bytes, the size wanted at most, returns
// the new bytes (libFuzzer's own mutator, or a simple one).
using TByteMutator = std::function<TBytes(const TBytes& Bytes, std::size_t MaxSize)>;

// Data split into its blocks (what does not parse is kept as it is) and changed in one
// structural way: a new code stream for an image, an image's data changed and reframed in
// new sub-blocks, frames repeated or dropped, sizes and code sizes changed, the trailer
// dropped or stray bytes put between blocks. At most MaxSize bytes.
TBytes MutateGif(const TBytes& Data, std::size_t MaxSize, std::uint32_t Seed,
                 const TByteMutator& Mutate);

} // namespace fuzzing
