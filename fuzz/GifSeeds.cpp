// gif-seeds FOLDER COUNT [MAX_SIZE]: writes COUNT generated GIF files (GifGenerator.h) into
// FOLDER as seeds for the fuzzer; the same numbers give the same files.

#include "fuzz/GifGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: gif-seeds FOLDER COUNT [MAX_SIZE]\n");
        return 2;
    }
    const std::string Folder = argv[1];
    const unsigned long Count = std::strtoul(argv[2], nullptr, 10);
    const std::size_t MaxSize = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 2u << 20;
    for (unsigned long i = 0; i < Count; ++i) {
        const fuzzing::TBytes Gif = fuzzing::GenerateGif(static_cast<std::uint32_t>(i), MaxSize);
        std::ofstream Out(Folder + "/generated-" + std::to_string(i) + ".gif", std::ios::binary);
        Out.write(reinterpret_cast<const char*>(Gif.data()),
                  static_cast<std::streamsize>(Gif.size()));
        if (!Out) {
            std::fprintf(stderr, "gif-seeds: cannot write into %s\n", Folder.c_str());
            return 1;
        }
    }
    return 0;
}
