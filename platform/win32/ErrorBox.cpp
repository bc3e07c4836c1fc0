#include "platform/win32/ErrorBox.h"

#include "platform/Exception.h"
#include "platform/PlatformText.h"
#include "platform/win32/AnsiText.h"

#include <exception>
#include <new>

namespace {

HWND boxOwner = nullptr;
std::string boxTitle;
bool boxOpen = false;

} // namespace

void SetErrorBoxOwner(HWND owner, const std::string& title) {
    boxOwner = owner;
    boxTitle = title;
}

void ShowErrorBox(const std::string& message) {
    if (boxOpen) {
        return;
    }
    boxOpen = true;
    const std::string text = ToAnsi(message);
    const std::string title = ToAnsi(boxTitle);
    ::MessageBoxA(boxOwner != nullptr && ::IsWindow(boxOwner) ? boxOwner : nullptr, text.c_str(),
                  title.c_str(), MB_OK | MB_ICONSTOP);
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
