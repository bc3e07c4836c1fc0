#pragma once

#include "platform/win32/GdiHandle.h"

#include "platform/win32/WinApi.h"

// An off-screen surface compatible with a window's device context, for painting without
// flicker: everything is drawn into it and then copied to the screen in one BitBlt.
class MemoryDC {
public:
    MemoryDC(HDC screen, int width, int height);
    ~MemoryDC();
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;

    HDC Get() const { return dc_; }
    // False when the surface could not be made (out of GDI memory); then paint directly.
    bool Valid() const { return dc_ != nullptr && bitmap_; }
    // Copies the area `rect` to the same place on `screen`.
    void CopyTo(HDC screen, const RECT& rect) const;

private:
    HDC dc_;
    BitmapHandle bitmap_;
    HGDIOBJ previous_ = nullptr;
};
