#pragma once

#include "platform/TColor.h"

#include "platform/win32/WinApi.h"

// A colour of the design as GDI takes it: system colours follow the desktop's settings.
COLORREF ToColorRef(TColor color);
