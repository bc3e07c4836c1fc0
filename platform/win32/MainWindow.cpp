/*
 * Holds the main window handle; a handle that is no longer a window reads as null.
 */
#include "platform/win32/MainWindow.h"

namespace {

HWND mainWindow = nullptr;

} // namespace

HWND MainWindow() {
    return mainWindow != nullptr && ::IsWindow(mainWindow) ? mainWindow : nullptr;
}

void SetMainWindow(HWND window) {
    mainWindow = window;
}
