#pragma once

#include "platform/TColor.h"

#include <windows.h>

// A colour of the design as GDI takes it: system colours follow the desktop's settings.
COLORREF ToColorRef(TColor color);
