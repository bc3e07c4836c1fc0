#pragma once

// The faces that use the picture system's handle types (HGDIOBJ, HPALETTE, HBITMAP and
// CF_BITMAP of platform/Gdi.h), for a file that also uses the Windows API. The faces spell
// them as the Windows API does, but as plain numbers shared with the code that sees no
// Windows header, so here they are read under other names: FaceHandle and FacePalette for
// the faces' handles, HPALETTE and the like for GDI's own. Include this instead of those
// face headers, and before any of them.

#include "platform/win32/WinApi.h"

#undef CF_BITMAP
#define HGDIOBJ FaceHandle
#define HPALETTE FacePalette
#define HBITMAP FaceBitmap

#include "platform/Gdi.h"
#include "platform/GdiBitmaps.h"
#include "platform/TBitmap.h"
#include "platform/TGraphic.h"
#include "platform/TImage.h"
#include "platform/TPicture.h"
#include "platform/TSpeedButton.h"

#undef HGDIOBJ
#undef HPALETTE
#undef HBITMAP
#define CF_BITMAP 2
