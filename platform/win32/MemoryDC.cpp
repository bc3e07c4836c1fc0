/*
 * Creates a memory DC with a screen-compatible bitmap selected into it; the destructor puts the
 * old object back before deleting the DC.
 */
#include "platform/win32/MemoryDC.h"

MemoryDC::MemoryDC(HDC screen, int width, int height) : dc_(::CreateCompatibleDC(screen)) {
    if (dc_ == nullptr) {
        return;
    }
    // A size of 0 or less becomes 1, so the bitmap is at least 1 by 1.
    bitmap_.Reset(::CreateCompatibleBitmap(screen, width > 0 ? width : 1, height > 0 ? height : 1));
    if (bitmap_) {
        previous_ = ::SelectObject(dc_, bitmap_.Get());
    }
}

MemoryDC::~MemoryDC() {
    if (dc_ == nullptr) {
        return;
    }
    // The bitmap is selected out here because bitmap_ deletes it only after the destructor body
    // ends.
    if (previous_ != nullptr) {
        ::SelectObject(dc_, previous_);
    }
    ::DeleteDC(dc_);
}

void MemoryDC::CopyTo(HDC screen, const RECT& rect) const {
    ::BitBlt(screen, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, dc_,
             rect.left, rect.top, SRCCOPY);
}
