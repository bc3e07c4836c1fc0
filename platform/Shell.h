#pragma once

#include <string>
#include <string_view>

// Asks the desktop to open a web address in the default browser. Only web addresses
// (IsWebAddress) are handed on. Returns at once; a failure is not reported.
void ShellOpen(const std::string& url);

// Whether url is an http or https address with a host, and nothing in it that is no part of
// an address (spaces, control characters): the only kind the program hands on.
bool IsWebAddress(std::string_view url);

// Defined by the backend: hands a web address to the desktop (the browser, a new tab).
void OpenWebAddress(const std::string& url);
