#pragma once

#include "platform/win32/WinApi.h"

// The application's main window while the message loop runs (0 before and after): the
// owner of message boxes and of what the shell opens.
HWND MainWindow();
void SetMainWindow(HWND window);
