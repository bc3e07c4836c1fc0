/*
 * Draws a bitmap's pixels stretched into a rectangle on a canvas; a bitmap without pixels draws
 * nothing.
 */
#include "platform/TBitmap.h"

#include "platform/qt/BitmapImage.h"
#include "platform/qt/CanvasPeer.h"

void TBitmap::Draw(TCanvas& Canvas, const TRect& Rect) {
    if (!FPixels)
        return;
    Painter(Canvas).drawImage(QRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()),
                              ImageOf(FPixels));
}
