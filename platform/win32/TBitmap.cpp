#include "platform/TBitmap.h"

#include "platform/TCanvas.h"
#include "platform/win32/CanvasPeer.h"
#include "platform/win32/PixelsInfo.h"

// The pixels go to the device context as they are, scaled by GDI.
void TBitmap::Draw(TCanvas& Canvas, const TRect& Rect) {
    if (!FPixels || FPixels->Width() <= 0 || FPixels->Height() <= 0) {
        return;
    }
    const PixelsInfo info(*FPixels);
    HDC dc = Canvas.Peer().Dc;
    ::SetStretchBltMode(dc, COLORONCOLOR);
    ::StretchDIBits(dc, Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top, 0, 0,
                    FPixels->Width(), FPixels->Height(), FPixels->Bytes(), info.Get(),
                    DIB_RGB_COLORS, SRCCOPY);
}
