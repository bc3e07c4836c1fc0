#pragma once

// Bitmap handles for the clipboard abstraction, used inside platform/ only; each backend
// defines them beside its palette handles.

#include "platform/Gdi.h"
#include "platform/TPixels.h"

#include <memory>

// A new handle that shares Pixels.
TBitmapHandle CreateBitmapHandle(std::shared_ptr<const TPixels> Pixels);
// The pixels behind a bitmap handle; none for a handle that is not a bitmap.
std::shared_ptr<const TPixels> BitmapHandlePixels(TBitmapHandle Bitmap);
