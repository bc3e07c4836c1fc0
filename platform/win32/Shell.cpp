#include "platform/Shell.h"

#include "platform/win32/MainWindow.h"
#include "platform/win32/SystemLibrary.h"
#include "platform/win32/WideText.h"

#include <objbase.h>
#include <shellapi.h>

namespace {

// The shell may hand the address to a COM object, so COM is set up on this thread the first
// time, not at start-up, which it would only slow down; so are the two libraries loaded.
void PrepareComOnce() {
    static const bool ready = [] {
        auto* initialize =
            SystemFunction<decltype(::CoInitializeEx)>("ole32.dll", "CoInitializeEx");
        return initialize != nullptr &&
               SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    }();
    (void)ready;
}

} // namespace

void OpenWebAddress(const std::string& url) {
    PrepareComOnce();
    static auto* const shellExecute =
        SystemFunction<decltype(::ShellExecuteW)>("shell32.dll", "ShellExecuteW");
    if (shellExecute != nullptr) {
        shellExecute(MainWindow(), L"open", ToWide(url).c_str(), L"", nullptr, SW_SHOWNORMAL);
    }
}
