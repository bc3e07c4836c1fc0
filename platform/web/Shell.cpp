#include "platform/Shell.h"

#include "platform/web/Dom.h"

// A new tab without a way back to this page (noopener).
void OpenWebAddress(const std::string& url) {
    zw_open(url.c_str());
}
