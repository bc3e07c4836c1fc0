#pragma once

// The GIF decoder: GIF87a and GIF89a data into one 8-bit BMP frame per image. Private to
// gif/; the picture (TGIFImage) owns one and takes its results through TGIFFrameSink.

#include "gif/TGIFDecodeState.h"
#include "gif/TLZWDecoder.h"

#include <cstdint>
#include <span>

class TGIFFrameSink;

class TGIFDecoder final : private TGIFRowStore {
public:
    // Limit: the pixel rows of all frames of one picture (each frame's BMP rows, its width
    // rounded up to 4 times its height, plus FrameCharge for what every frame costs besides)
    // may take at most 256 MiB. An image past it raises "Bad bitmap" before anything is
    // allocated for it; the frames made before it stay.
    static constexpr std::int64_t PictureBudget = std::int64_t{256} << 20;
    static constexpr std::int64_t FrameCharge = 1024;

    // Decodes Data from its first byte; the frames and delays go to Sink as they are made.
    // Raises EGifException; what was handed to Sink before an error stays there.
    void DecodeGIF(std::span<const std::uint8_t> Data, TGIFFrameSink& Sink);

private:
    void ReadExtensions();
    void ReadImageBlock();
    void DecodeImageData();
    std::uint8_t* StoreRow() override;
    bool AdvanceRow();
    void ClearUnfinishedRows();
    void PrepareBitmapHeader();
    void BuildBitmapImage();
    void MakeFrame();
    void ReadBytes(void* Buffer, std::size_t Count);
    void ReadColorTable(TColorTable& Table, std::uint8_t Flags);
    std::uint8_t ReadByte();

    TGIFDecodeState State;
    TLZWDecoder LZW;
    // The data being decoded and the position of the next byte to read.
    std::span<const std::uint8_t> In;
    std::size_t Pos = 0;
    TGIFFrameSink* Sink = nullptr;
    // What the frames made so far take of PictureBudget.
    std::int64_t PictureBytes = 0;
};
