#pragma once

#include "platform/win32/WinApi.h"

#include <string_view>

// A key named as "F2" or "Ctrl+1": its virtual key and whether it needs Ctrl.
struct KeyChord {
    UINT VirtualKey = 0;
    bool Control = false;
};

// False for a name this program does not use (only F1 to F12 and Ctrl with a digit or a
// capital letter).
bool ParseShortcut(std::string_view name, KeyChord& chord);
