#pragma once

#include <string>

// Asks the desktop to open a web address in the default browser. Only http and https
// addresses are handed on. Returns at once; a failure is not reported.
void ShellOpen(const std::string& url);
