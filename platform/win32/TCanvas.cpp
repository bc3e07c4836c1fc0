#include "platform/TCanvas.h"

#include "platform/TPixels.h"
#include "platform/win32/Bevels.h"
#include "platform/win32/CanvasPeer.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/GdiHandle.h"
#include "platform/win32/PixelsInfo.h"
#include "platform/win32/SystemColors.h"
#include "platform/win32/WideText.h"

#include <climits>
#include <cstring>
#include <string>

namespace {

RECT ToRect(const TRect& rect) {
    return {rect.Left, rect.Top, rect.Right, rect.Bottom};
}

} // namespace

void GdiCanvasPeer::FillRect(const TRect& rect, TColor color) {
    FillSolid(dc_, ToRect(rect), ToColorRef(color));
}

// The pixels go to the device context as they are, scaled by GDI.
void GdiCanvasPeer::StretchPixels(const TRect& rect, const std::shared_ptr<const TPixels>& pixels) {
    if (!pixels || pixels->Width() <= 0 || pixels->Height() <= 0) {
        return;
    }
    const PixelsInfo info(*pixels);
    ::SetStretchBltMode(dc_, COLORONCOLOR);
    ::StretchDIBits(dc_, rect.Left, rect.Top, rect.Width(), rect.Height(), 0, 0, pixels->Width(),
                    pixels->Height(), pixels->Bytes(), info.Get(), DIB_RGB_COLORS, SRCCOPY);
}

// GDI blends only from a bitmap selected into a device context: the pixels are copied into
// one for the paint.
bool GdiCanvasPeer::BlendPixels(const TRect& rect, const std::shared_ptr<const TPixels>& pixels) {
    if (!pixels || pixels->Bits() != 32 || pixels->Width() <= 0 || pixels->Height() <= 0) {
        return false;
    }
    const PixelsInfo info(*pixels);
    void* bits = nullptr;
    BitmapHandle bitmap(::CreateDIBSection(dc_, info.Get(), DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || bits == nullptr) {
        return false;
    }
    std::memcpy(bits, pixels->Bytes(),
                pixels->Stride() * static_cast<std::size_t>(pixels->Height()));
    HDC source = ::CreateCompatibleDC(dc_);
    if (source == nullptr) {
        return false;
    }
    BOOL drawn = FALSE;
    {
        SelectedObject selected(source, bitmap.Get());
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        drawn = ::GdiAlphaBlend(dc_, rect.Left, rect.Top, rect.Width(), rect.Height(), source, 0, 0,
                                pixels->Width(), pixels->Height(), blend);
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
    RECT area = ToRect(rect);
    SelectedObject selected(dc_, FontFor(font));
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
    SelectedObject selected(dc, FontFor(font));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    SIZE size{0, 0};
    ::GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    return {size.cx, metrics.tmHeight};
}

void GdiCanvasPeer::IntersectClipRect(const TRect& rect) {
    ::IntersectClipRect(dc_, rect.Left, rect.Top, rect.Right, rect.Bottom);
}

TRect GdiCanvasPeer::ClipBox() const {
    RECT box{};
    if (::GetClipBox(dc_, &box) == ERROR) {
        return {INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
    }
    return {box.left, box.top, box.right, box.bottom};
}

std::unique_ptr<TCanvasPeer> NewMeasuringCanvasPeer() {
    return std::make_unique<GdiCanvasPeer>(nullptr);
}
