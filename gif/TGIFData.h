#pragma once

#include "platform/TMemoryStream.h"
#include "platform/TSharedImage.h"

#include <cstdint>
#include <memory>

// The GIF bytes of a picture, shared by its copies (TGIFImage::Assign) and freed with the
// last reference.
class TGIFData : public TSharedImage {
public:
    // The GIF file's bytes exactly as loaded; none in a holder made for a bitmap.
    std::unique_ptr<TMemoryStream> Stream;
    // The logical screen's size after loading, the first frame's after decoding.
    std::int32_t Height = 0;
    std::int32_t Width = 0;

protected:
    void FreeHandle() override {}
};
