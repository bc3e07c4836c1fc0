#include "platform/win32/ErrorBox.h"

#include "platform/Exception.h"
#include "platform/PlatformText.h"
#include "platform/win32/AnsiText.h"
#include "platform/win32/MainWindow.h"

#include <exception>
#include <new>

namespace {

std::string boxTitle;
bool boxOpen = false;

} // namespace

void SetErrorBoxTitle(const std::string& title) {
    boxTitle = title;
}

void ShowErrorBox(const std::string& message) {
    if (boxOpen) {
        return;
    }
    boxOpen = true;
    const std::string text = ToAnsi(message);
    const std::string title = ToAnsi(boxTitle);
    ::MessageBoxA(MainWindow(), text.c_str(), title.c_str(), MB_OK | MB_ICONSTOP);
    boxOpen = false;
}

void ShowCurrentException() noexcept {
    try {
        try {
            throw;
        } catch (const Exception& error) {
            ShowErrorBox(error.message());
        } catch (const std::bad_alloc&) {
            ShowErrorBox(PlatformText(TPlatformText::OutOfMemory));
        } catch (const std::exception& error) {
            ShowErrorBox(error.what());
        }
    } catch (...) {
        // Showing the error failed too (no memory left for its text): nothing more to do.
    }
}
