#pragma once

#include "platform/win32/WinApi.h"

#include <string>

// A window's text in the program's own encoding, and the reverse.
std::string WindowText(HWND window);
void SetWindowTextOf(HWND window, const std::string& text);

// A child window of a system class (BUTTON, EDIT) at 0, 0 with no size yet.
HWND CreateChild(const char* className, DWORD style, DWORD exStyle, HWND parent);
