#pragma once

#include <string>
#include <string_view>

// The program's texts in the ANSI code page 1252 that the "A" calls take, and back. Where
// the compiler already writes string literals in code page 1252, both pass texts through
// unchanged; where it writes UTF-8, they convert (a character 1252 lacks becomes '?').
std::string ToAnsi(std::string_view text);
std::string FromAnsi(std::string_view text);
