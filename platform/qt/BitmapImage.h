#pragma once

// Between a bitmap's pixels and Qt's images: used inside the Qt backend and by the tests and
// tools that work with Qt images.

#include "platform/TBitmap.h"
#include "platform/TPixels.h"

#include <QImage>

#include <memory>

// The pixels as an image over the same memory, without a copy (Indexed8 with their colour
// table, or RGB32); the image keeps them alive. Pixels kept bottom row first give a copy,
// as a QImage has its top row first. A null image for none.
QImage ImageOf(const std::shared_ptr<const TPixels>& pixels);
// A copy of image's pixels: 8 bits for an indexed image of 8 bits, 32 bits (RGB32) for any
// other. None for a null image; raises std::bad_alloc.
std::unique_ptr<TPixels> PixelsOf(const QImage& image);

// The bitmap's image (see ImageOf).
inline QImage Image(const TBitmap& bitmap) {
    return ImageOf(bitmap.Pixels());
}
// Replaces the bitmap's image with a copy of image.
inline void SetImage(TBitmap& bitmap, const QImage& image) {
    bitmap.SetPixels(PixelsOf(image));
}
