#include "platform/win32/SystemColors.h"

COLORREF ToColorRef(TColor color) {
    if (IsSystemColor(color)) {
        // The low byte is the system colour's index, as COLOR_BTNFACE (15) or COLOR_WINDOWTEXT (8).
        return ::GetSysColor(static_cast<int>(color & 0xFF));
    }
    return RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}
