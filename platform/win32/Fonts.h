#pragma once

#include "platform/TFont.h"

#include "platform/win32/WinApi.h"

// The GDI font of a design font, made once per distinct font and kept until the program
// ends (the window uses five). Never 0: where GDI refuses, the system's GUI font stands in.
HFONT FontFor(const TFont& font);
