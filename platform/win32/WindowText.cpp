#include "platform/win32/WindowText.h"

#include "platform/win32/AnsiText.h"

std::string WindowText(HWND window) {
    const int length = ::GetWindowTextLengthA(window);
    if (length <= 0) {
        return {};
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = ::GetWindowTextA(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return FromAnsi(text);
}

void SetWindowTextOf(HWND window, const std::string& text) {
    ::SetWindowTextA(window, ToAnsi(text).c_str());
}

HWND CreateChild(const char* className, DWORD style, DWORD exStyle, HWND parent) {
    return ::CreateWindowExA(exStyle, className, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                             parent, nullptr, ::GetModuleHandleA(nullptr), nullptr);
}

void InvalidateShown(HWND window, const RECT* area, bool erase) {
    if (window != nullptr && ::IsWindowVisible(window)) {
        ::InvalidateRect(window, area, erase ? TRUE : FALSE);
    }
}
