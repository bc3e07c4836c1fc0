/*
 * Reads and sets window text in UTF-8 through the wide calls. It also creates visible child
 * windows with no size yet, and invalidates only windows that are shown.
 */
#include "platform/win32/WindowText.h"

#include "platform/win32/WideText.h"

std::string WindowText(HWND window) {
    const int length = ::GetWindowTextLengthW(window);
    if (length <= 0) {
        return {};
    }
    // The buffer has one extra unit for the null GetWindowTextW writes, so a length of 3 gets four
    // units.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = ::GetWindowTextW(window, text.data(), length + 1);
    // Keeps only the units copied, dropping the null, and keeps none if the copy failed.
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return FromWide(text);
}

void SetWindowTextOf(HWND window, const std::string& text) {
    ::SetWindowTextW(window, ToWide(text).c_str());
}

HWND CreateChild(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent) {
    // WS_CHILD and WS_VISIBLE are added to whatever style is given.
    return ::CreateWindowExW(exStyle, className, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                             parent, nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

void InvalidateShown(HWND window, const RECT* area, bool erase) {
    if (window != nullptr && ::IsWindowVisible(window)) {
        ::InvalidateRect(window, area, erase ? TRUE : FALSE);
    }
}
