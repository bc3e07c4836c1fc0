#pragma once

#include "platform/win32/WinApi.h"

#include <functional>

// Runs the thread's messages until WM_QUIT and returns its exit code, with the wide calls, so
// that typed characters reach the Unicode windows as UTF-16. Before a key message
// is dispatched, the form's shortcuts see it, Enter on a focused push button clicks it, Alt
// with a button's accelerator clicks that button, and the dialog manager moves the focus
// with Tab. `afterStart` runs once, a tenth of a second after the first moment that no
// message waits, which comes after the window's first paint.
int RunMessageLoop(const std::function<void()>& afterStart = {});

// Whether RunMessageLoop can run: the application has been initialized.
bool MessageLoopReady();
void SetMessageLoopReady();
