/*
 * ToAnsi and FromAnsi convert between UTF-8 and code page 1252 only when literals are compiled as
 * UTF-8 and the text holds a byte of 0x80 or above; otherwise they return a copy. Convert goes
 * through UTF-16, sizing each buffer with a first call, and returns the input unchanged when a
 * step fails.
 */
#include "platform/win32/AnsiText.h"

#include "platform/win32/WinApi.h"

#include <climits>

namespace {

constexpr UINT WesternEuropean = 1252;
// "ü" is one byte in code page 1252 and two in UTF-8.
constexpr bool LiteralsAreUtf8 = sizeof("\u00fc") == 3;

std::string Convert(std::string_view text, UINT from, UINT to) {
    // The Windows calls take an int length, so longer text passes through unconverted.
    if (text.empty() || text.size() > INT_MAX) {
        return std::string(text);
    }
    const int length = static_cast<int>(text.size());
    // The explicit length keeps a terminator out of both counts, so neither buffer ends in an
    // extra null.
    const int wide = ::MultiByteToWideChar(from, 0, text.data(), length, nullptr, 0);
    if (wide <= 0) {
        return std::string(text);
    }
    std::wstring buffer(static_cast<std::size_t>(wide), L'\0');
    ::MultiByteToWideChar(from, 0, text.data(), length, buffer.data(), wide);
    const int narrow =
        ::WideCharToMultiByte(to, 0, buffer.data(), wide, nullptr, 0, nullptr, nullptr);
    if (narrow <= 0) {
        return std::string(text);
    }
    std::string result(static_cast<std::size_t>(narrow), '\0');
    ::WideCharToMultiByte(to, 0, buffer.data(), wide, result.data(), narrow, nullptr, nullptr);
    return result;
}

bool IsAscii(std::string_view text) {
    for (const char ch : text) {
        if (static_cast<unsigned char>(ch) >= 0x80) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string ToAnsi(std::string_view text) {
    // ASCII bytes are the same in both encodings.
    if (!LiteralsAreUtf8 || IsAscii(text)) {
        return std::string(text);
    }
    return Convert(text, CP_UTF8, WesternEuropean);
}

std::string FromAnsi(std::string_view text) {
    if (!LiteralsAreUtf8 || IsAscii(text)) {
        return std::string(text);
    }
    return Convert(text, WesternEuropean, CP_UTF8);
}
