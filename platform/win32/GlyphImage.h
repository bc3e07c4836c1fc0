#pragma once

#include "platform/TPixels.h"
#include "platform/win32/WinApi.h"

#include <cstdint>
#include <vector>

// A picture button's glyph made ready to draw: 32-bit rows in which every pixel of the
// bottom-left pixel's colour (the transparent one) shows the button face instead. Made again
// only when the pixels or the face colour change.
class GlyphImage {
public:
    void Update(const TPixels& pixels, COLORREF face);
    void Reset() { key_ = 0; }
    void Draw(HDC dc, int left, int top) const;

private:
    std::vector<std::uint32_t> rows_;
    int width_ = 0;
    int height_ = 0;
    std::int64_t key_ = 0;
    COLORREF face_ = 0;
};
