/*
 * Hands a URL to the backend's opener only when it is an http or https address with a host.
 */
#include "platform/Shell.h"

#include <algorithm>

bool IsWebAddress(std::string_view url) {
    std::string_view rest;
    for (const std::string_view scheme : {"https://", "http://"}) {
        if (url.starts_with(scheme)) {
            rest = url.substr(scheme.size());
        }
    }
    const bool plain = std::none_of(url.begin(), url.end(), [](char ch) {
        return static_cast<unsigned char>(ch) <= 0x20 || ch == '\x7f';
    });
    return plain && !rest.empty() && rest.front() != '/';
}

void ShellOpen(const std::string& url) {
    if (IsWebAddress(url)) {
        OpenWebAddress(url);
    }
}
