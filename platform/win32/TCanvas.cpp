#include "platform/TCanvas.h"

#include "platform/TPixels.h"
#include "platform/win32/Bevels.h"
#include "platform/win32/CanvasPeer.h"
#include "platform/win32/Dpi.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/GdiHandle.h"
#include "platform/win32/PixelsInfo.h"
#include "platform/win32/SystemColors.h"
#include "platform/win32/WideText.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// A device length back in design pixels, rounded down or up.
int FloorDiv(long long value, int by) {
    return static_cast<int>(value >= 0 ? value / by : -((-value + by - 1) / by));
}
int CeilDiv(long long value, int by) {
    return -FloorDiv(-value, by);
}

// Pixels made smaller, each device pixel averaging the pixels it covers (TPixels::AreaScaled),
// and kept for the next paints: the window paints in bands, each drawing every picture it
// touches whole. Null when there is no memory for them.
std::shared_ptr<const TPixels> Smaller(const TPixels& pixels, int width, int height) {
    struct Made {
        std::int64_t Key;
        int Width;
        int Height;
        std::shared_ptr<const TPixels> Pixels;
    };
    // The window shows a dozen pictures at most; the latest first.
    constexpr std::size_t Kept = 16;
    static std::vector<Made> made;
    const auto found = std::find_if(made.begin(), made.end(), [&](const Made& m) {
        return m.Key == pixels.Key() && m.Width == width && m.Height == height;
    });
    if (found != made.end()) {
        std::rotate(made.begin(), found, found + 1);
        return made.front().Pixels;
    }
    try {
        std::shared_ptr<const TPixels> scaled = pixels.AreaScaled(width, height);
        if (made.size() == Kept) {
            made.pop_back();
        }
        made.insert(made.begin(), Made{pixels.Key(), width, height, scaled});
        return scaled;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

int GdiCanvasPeer::ToDevice(int value) const {
    return Unscaled() ? value : ::MulDiv(value, device_, design_);
}

// Each edge on its own, so that neighbouring fills meet without a gap or an overlap.
RECT GdiCanvasPeer::ToDevice(const TRect& rect) const {
    return {ToDevice(rect.Left), ToDevice(rect.Top), ToDevice(rect.Right), ToDevice(rect.Bottom)};
}

int GdiCanvasPeer::FontDpi() const {
    return ::MulDiv(96, device_, design_);
}

void GdiCanvasPeer::FillRect(const TRect& rect, TColor color) {
    FillSolid(dc_, ToDevice(rect), ToColorRef(color));
}

// Made smaller (a large picture at 150 %), each device pixel averages the pixels it covers,
// as the tests can work out; else GDI copies or repeats the pixels as they are.
void GdiCanvasPeer::StretchPixels(const TRect& rect, const std::shared_ptr<const TPixels>& pixels) {
    if (!pixels || pixels->Width() <= 0 || pixels->Height() <= 0) {
        return;
    }
    const RECT place = ToDevice(rect);
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    std::shared_ptr<const TPixels> shown = pixels;
    int mode = COLORONCOLOR;
    if (!Unscaled() && width > 0 && height > 0 &&
        (width < pixels->Width() || height < pixels->Height())) {
        if (auto smaller = Smaller(*pixels, width, height)) {
            shown = std::move(smaller);
        } else {
            mode = HALFTONE; // no memory for them: GDI's own averaging
            ::SetBrushOrgEx(dc_, 0, 0, nullptr);
        }
    }
    ::SetStretchBltMode(dc_, mode);
    const PixelsInfo info(*shown);
    ::StretchDIBits(dc_, place.left, place.top, width, height, 0, 0, shown->Width(),
                    shown->Height(), shown->Bytes(), info.Get(), DIB_RGB_COLORS, SRCCOPY);
}

// GDI blends only from a bitmap selected into a device context: the pixels are copied into
// one for the paint. Made smaller (a large glyph at 150 %), they are averaged first, as in
// StretchPixels: GDI's blend would only pick some of them.
bool GdiCanvasPeer::BlendPixels(const TRect& rect, const std::shared_ptr<const TPixels>& pixels) {
    if (!pixels || pixels->Bits() != 32 || pixels->Width() <= 0 || pixels->Height() <= 0) {
        return false;
    }
    const RECT place = ToDevice(rect);
    std::shared_ptr<const TPixels> shown = pixels;
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    if (!Unscaled() && width > 0 && height > 0 &&
        (width < pixels->Width() || height < pixels->Height())) {
        shown = Smaller(*pixels, width, height);
        if (!shown) {
            return false;
        }
    }
    const PixelsInfo info(*shown);
    void* bits = nullptr;
    BitmapHandle bitmap(::CreateDIBSection(dc_, info.Get(), DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || bits == nullptr) {
        return false;
    }
    std::memcpy(bits, shown->Bytes(), shown->Stride() * static_cast<std::size_t>(shown->Height()));
    HDC source = ::CreateCompatibleDC(dc_);
    if (source == nullptr) {
        return false;
    }
    BOOL drawn = FALSE;
    {
        SelectedObject selected(source, bitmap.Get());
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        drawn = ::GdiAlphaBlend(dc_, place.left, place.top, width, height, source, 0, 0,
                                shown->Width(), shown->Height(), blend);
    }
    ::DeleteDC(source);
    return drawn != FALSE;
}

void GdiCanvasPeer::TextRect(const TRect& rect, const std::string& text, const TFont& font,
                             TAlignment alignment, bool middle) {
    const std::wstring wide = ToWide(text);
    if (wide.empty()) {
        return;
    }
    UINT flags = DT_LEFT;
    if (alignment == taCenter) {
        flags = DT_CENTER;
    } else if (alignment == taRightJustify) {
        flags = DT_RIGHT;
    }
    flags |= (middle ? DT_VCENTER : DT_TOP) | DT_SINGLELINE | DT_NOPREFIX;
    RECT area = ToDevice(rect);
    SelectedObject selected(dc_, FontFor(font, FontDpi()));
    ::SetBkMode(dc_, TRANSPARENT);
    ::SetTextColor(dc_, ToColorRef(font.Color));
    ::DrawTextW(dc_, wide.c_str(), static_cast<int>(wide.size()), &area, flags);
}

TTextExtent GdiCanvasPeer::TextExtent(const std::string& text, const TFont& font) {
    HDC dc = dc_ != nullptr ? dc_ : MeasuringDC();
    if (dc == nullptr) {
        return {};
    }
    const std::wstring wide = ToWide(text);
    SelectedObject selected(dc, FontFor(font, FontDpi()));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    SIZE size{0, 0};
    ::GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    // In design pixels, rounded up: what is sized to it holds the text at the device's size.
    return {CeilDiv(static_cast<long long>(size.cx) * design_, device_),
            CeilDiv(static_cast<long long>(metrics.tmHeight) * design_, device_)};
}

void GdiCanvasPeer::IntersectClipRect(const TRect& rect) {
    const RECT area = ToDevice(rect);
    ::IntersectClipRect(dc_, area.left, area.top, area.right, area.bottom);
}

TRect GdiCanvasPeer::ClipBox() const {
    RECT box{};
    if (::GetClipBox(dc_, &box) == ERROR) {
        return {INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
    }
    // Every design pixel that the box touches.
    return {FloorDiv(static_cast<long long>(box.left) * design_, device_),
            FloorDiv(static_cast<long long>(box.top) * design_, device_),
            CeilDiv(static_cast<long long>(box.right) * design_, device_),
            CeilDiv(static_cast<long long>(box.bottom) * design_, device_)};
}

// Texts are measured at the system's DPI, the one the form starts at.
std::unique_ptr<TCanvasPeer> NewMeasuringCanvasPeer() {
    return std::make_unique<GdiCanvasPeer>(nullptr, DpiOf(nullptr));
}
