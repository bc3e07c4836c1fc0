// make_noisy_gif W H FILE: writes the noisy W x H single-image GIF with a 256-colour table
// that gif_bench decodes, as a file for the whole-process comparison (gif-process.sh).

#include "bench/GiflibCodec.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make_noisy_gif WIDTH HEIGHT FILE\n";
        return 64;
    }
    const std::vector<std::uint8_t> Bytes =
        giflib::EncodeNoisyImage(std::stoi(argv[1]), std::stoi(argv[2]));
    std::ofstream Out(argv[3], std::ios::binary);
    Out.write(reinterpret_cast<const char*>(Bytes.data()),
              static_cast<std::streamsize>(Bytes.size()));
    return Bytes.empty() || !Out ? 1 : 0;
}
