#pragma once

#include <string>
#include <string_view>

// The program's texts (UTF-8) in the UTF-16 that the wide ("W") calls of Windows take, and
// back, whatever the system's ANSI code page. Bytes that are no UTF-8 become U+FFFD.
std::wstring ToWide(std::string_view text);
std::string FromWide(std::wstring_view text);

// A typed UTF-16 unit as a key character (platform/Keys.h): itself up to U+00FF, else '?'.
char KeyCharacter(wchar_t unit);
