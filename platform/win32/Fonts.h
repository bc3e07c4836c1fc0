#pragma once

#include "platform/TFont.h"

#include "platform/win32/WinApi.h"

// The GDI font of a design font at `dpi` (its height in design pixels times dpi / 96), made
// once per distinct font and DPI and kept until the program ends (the window uses five at
// each DPI). Never 0: where GDI refuses, the system's GUI font stands in.
HFONT FontFor(const TFont& font, int dpi = 96);

// A memory device context like the screen's, kept for measuring text: measuring on the
// screen's own context would take and give it back each time (a server call under Wine).
HDC MeasuringDC();
