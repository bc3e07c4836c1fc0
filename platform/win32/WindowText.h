#pragma once

#include "platform/win32/WinApi.h"

#include <string>

// A window's text in the program's own encoding (UTF-8), and the reverse, through the wide
// calls.
std::string WindowText(HWND window);
void SetWindowTextOf(HWND window, const std::string& text);

// A child window of a system class (BUTTON, EDIT) at 0, 0 with no size yet: a Unicode
// window, whose texts and typed characters are UTF-16.
HWND CreateChild(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent);

// Marks a window, or an area of it, to be painted again. A window that is not shown is
// painted whole when it appears, so then nothing is marked (under Wine every mark is a call
// to its server, and the controls are set up before the window is shown).
void InvalidateShown(HWND window, const RECT* area = nullptr, bool erase = false);
