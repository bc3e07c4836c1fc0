#pragma once

// Bitmap handles for the clipboard abstraction; used inside platform/ only (Qt types).

#include "platform/Gdi.h"

#include <QImage>

// A new handle that shares Image.
HBITMAP CreateBitmapHandle(const QImage& Image);
// The image behind a bitmap handle; a null image for a handle that is not a bitmap.
QImage BitmapHandleImage(HBITMAP Bitmap);
