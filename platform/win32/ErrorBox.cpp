/*
 * Shows an uncaught error in a stop-sign box owned by the main window; a file-wide flag keeps a
 * second box from opening.
 */
#include "platform/win32/ErrorBox.h"

#include "platform/TApplication.h"
#include "platform/win32/MainWindow.h"
#include "platform/win32/WideText.h"

namespace {

bool boxOpen = false;

} // namespace

void ShowErrorBox(const std::string& message) {
    if (boxOpen) {
        return;
    }
    // The flag is set before MessageBoxW because the box's modal loop keeps dispatching messages.
    boxOpen = true;
    const std::wstring text = ToWide(message);
    const std::wstring title = ToWide(Application->Title());
    ::MessageBoxW(MainWindow(), text.c_str(), title.c_str(), MB_OK | MB_ICONSTOP);
    boxOpen = false;
}
