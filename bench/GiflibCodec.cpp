/*
 * Wraps giflib for the benchmarks: Slurp decodes a file held in memory through a read callback
 * that copies from a span, and EncodeNoisyImage writes a synthetic single-image GIF through a
 * write callback that appends to a vector. Each callback finds its state through the UserData
 * pointer passed to DGifOpen or EGifOpen.
 */
#include "bench/GiflibCodec.h"

#include <gif_lib.h>

#include <cstring>
#include <random>

namespace giflib {
namespace {

struct MemoryReader {
    std::span<const std::uint8_t> data;
    std::size_t pos = 0;
};

// Copies at most the bytes left, so near the end it returns a short count and 0 once pos reaches
// data.size(); pos never passes the end.
int ReadFromMemory(GifFileType* gif, GifByteType* out, int length) {
    auto* reader = static_cast<MemoryReader*>(gif->UserData);
    const std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(length), reader->data.size() - reader->pos);
    std::memcpy(out, reader->data.data() + reader->pos, n);
    reader->pos += n;
    return static_cast<int>(n);
}

int WriteToVector(GifFileType* gif, const GifByteType* in, int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), in, in + length);
    return length;
}

} // namespace

// pixels stays -1 when opening or DGifSlurp fails, and images stays 0; an opened handle is closed
// on both paths.
SlurpResult Slurp(std::span<const std::uint8_t> file) {
    MemoryReader reader{file};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, ReadFromMemory, &error);
    SlurpResult result;
    if (gif == nullptr)
        return result;
    if (DGifSlurp(gif) == GIF_OK) {
        result.pixels = 0;
        result.images = gif->ImageCount;
        for (int i = 0; i < gif->ImageCount; ++i) {
            const GifImageDesc& desc = gif->SavedImages[i].ImageDesc;
            result.pixels += static_cast<long long>(desc.Width) * desc.Height;
        }
    }
    DGifCloseFile(gif, &error);
    return result;
}

std::vector<std::uint8_t> EncodeNoisyImage(int width, int height) {
    std::vector<std::uint8_t> out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, WriteToVector, &error);
    if (gif == nullptr)
        return {};

    // Colour i is (i, 255 - i, 7i mod 256); for example, i = 40 gives (40, 215, 24).
    ColorMapObject* map = GifMakeMapObject(256, nullptr);
    for (int i = 0; i < 256; ++i)
        map->Colors[i] =
            GifColorType{static_cast<GifByteType>(i), static_cast<GifByteType>(255 - i),
                         static_cast<GifByteType>((i * 7) & 0xFF)};
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, 8, 0, map);
    EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr);

    // Smooth bands with a little noise: compresses like a photo, not like a flat fill.
    std::mt19937 random(12345);
    std::vector<GifPixelType> row(static_cast<std::size_t>(width));
    // Each index is x/7 + y/5 plus noise 0 to 3, wrapped to 0..255; for example, x = 70, y = 10,
    // noise 2 gives 14. The fixed seed makes every run produce the same bytes.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            row[static_cast<std::size_t>(x)] =
                static_cast<GifPixelType>((x / 7 + y / 5 + static_cast<int>(random() % 4)) & 0xFF);
        EGifPutLine(gif, row.data(), width);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

} // namespace giflib
