#include "platform/Shell.h"

#include "platform/web/Dom.h"

#include <algorithm>

// A new tab without a way back to this page (noopener), for http and https addresses only.
void ShellOpen(const std::string& url) {
    const bool web = url.starts_with("https://") || url.starts_with("http://");
    const bool plain = std::none_of(url.begin(), url.end(), [](char ch) {
        return static_cast<unsigned char>(ch) <= 0x20 || ch == '\x7f';
    });
    if (web && plain) {
        zw_open(url.c_str());
    }
}
