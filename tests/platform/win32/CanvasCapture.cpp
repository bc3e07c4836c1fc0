// The Win32 backend's canvas for the picture tests: a memory device context with a 32-bit
// top-down DIB section selected into it.

#include "Capture.h"

#include "platform/TCanvas.h"
#include "platform/win32/CanvasPeer.h"

#include <algorithm>
#include <memory>

namespace {

// The section selected into the context for as long as it lives; a drawing that throws
// leaves no GDI object behind.
class TSurface {
public:
    TSurface(int Width, int Height) {
        BITMAPINFO Info{};
        Info.bmiHeader.biSize = sizeof Info.bmiHeader;
        Info.bmiHeader.biWidth = Width;
        Info.bmiHeader.biHeight = -Height;
        Info.bmiHeader.biPlanes = 1;
        Info.bmiHeader.biBitCount = 32;
        Info.bmiHeader.biCompression = BI_RGB;
        Section = ::CreateDIBSection(nullptr, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
        Dc = ::CreateCompatibleDC(nullptr);
        if (Section != nullptr && Dc != nullptr)
            Old = ::SelectObject(Dc, Section);
    }
    ~TSurface() {
        if (Old != nullptr)
            ::SelectObject(Dc, Old);
        if (Dc != nullptr)
            ::DeleteDC(Dc);
        if (Section != nullptr)
            ::DeleteObject(Section);
    }
    TSurface(const TSurface&) = delete;
    TSurface& operator=(const TSurface&) = delete;

    HDC Dc = nullptr;
    HBITMAP Section = nullptr;
    HGDIOBJ Old = nullptr;
    void* Bits = nullptr;
};

} // namespace

TCapture DrawnOnCanvas(TGraphic& Graphic, int Width, int Height, std::uint32_t Background) {
    TCapture Capture{Width, Height, {}};
    TSurface Surface(Width, Height);
    if (Surface.Old == nullptr)
        return Capture; // no pixels: every comparison with them fails
    auto* Words = static_cast<std::uint32_t*>(Surface.Bits);
    const std::size_t Count = static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height);
    std::fill(Words, Words + Count, Background);
    {
        TCanvas Canvas(std::make_unique<GdiCanvasPeer>(Surface.Dc));
        Canvas.StretchDraw(TRect{0, 0, Width, Height}, &Graphic);
    }
    ::GdiFlush();
    for (std::size_t I = 0; I < Count; ++I)
        Capture.Colours.push_back(Words[I] & 0xFFFFFFu);
    return Capture;
}
