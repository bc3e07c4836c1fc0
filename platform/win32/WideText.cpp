/*
 * Converts between the program's UTF-8 and Windows' UTF-16 in two passes: one call measures the
 * output and a second fills a string of that size. It also maps a typed UTF-16 unit to a one-byte
 * key character.
 */
#include "platform/win32/WideText.h"

#include "platform/Keys.h"
#include "platform/win32/WinApi.h"

#include <climits>

std::wstring ToWide(std::string_view text) {
    // Empty input gives an empty result, and so does input longer than the int length the calls
    // take.
    if (text.empty() || text.size() > INT_MAX) {
        return {};
    }
    const int length = static_cast<int>(text.size());
    // With a null buffer the call returns the units needed; for example, the two UTF-8 bytes of
    // "é" need one unit.
    const int wide = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    // A failed measure gives an empty string.
    if (wide <= 0) {
        return {};
    }
    std::wstring result(static_cast<std::size_t>(wide), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), length, result.data(), wide);
    return result;
}

std::string FromWide(std::wstring_view text) {
    if (text.empty() || text.size() > INT_MAX) {
        return {};
    }
    const int length = static_cast<int>(text.size());
    const int narrow =
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (narrow <= 0) {
        return {};
    }
    std::string result(static_cast<std::size_t>(narrow), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, result.data(), narrow, nullptr, nullptr);
    return result;
}

char KeyCharacter(wchar_t unit) {
    // Units up to U+00FF keep their Latin-1 byte, so U+00E9 becomes the char 0xE9, while U+20AC
    // becomes Keys::Unmappable.
    return unit <= 0xFF ? static_cast<char>(unit) : Keys::Unmappable;
}
