#include "platform/Shell.h"

#include "platform/win32/AnsiText.h"
#include "platform/win32/MainWindow.h"
#include "platform/win32/WinApi.h"

#include <shellapi.h>

#include <string_view>

namespace {

bool IsWebAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

} // namespace

void ShellOpen(const std::string& url) {
    if (!IsWebAddress(url)) {
        return;
    }
    ::ShellExecuteA(MainWindow(), "open", ToAnsi(url).c_str(), "", nullptr, SW_SHOWNORMAL);
}
