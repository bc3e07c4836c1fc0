#include "platform/TApplication.h"

#include "platform/win32/ErrorBox.h"
#include "platform/win32/FormPeer.h"
#include "platform/win32/MainWindow.h"
#include "platform/win32/MessageLoop.h"

#include <commctrl.h>

// The application's side here: the common controls (the tooltips) made ready.
class TApplicationPeer {
public:
    TApplicationPeer() {
        INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
        ::InitCommonControlsEx(&controls);
        SetMessageLoopReady();
    }
};

TApplication::TApplication() = default;
TApplication::~TApplication() = default;

void TApplication::Initialize() {
    if (!peer_) {
        peer_ = std::make_unique<TApplicationPeer>();
    }
}

void TApplication::SetTitle(const std::string& title) {
    title_ = title;
    SetErrorBoxTitle(title);
}

// The task bar finds a Windows program by its executable, not by a desktop entry.
void TApplication::SetDesktopFileName(const std::string& name) {
    desktopFileName_ = name;
}

// The version is the executable's own version record.
void TApplication::SetVersion(const std::string& version) {
    version_ = version;
}

// The windows take the icon from the executable's resources.
void TApplication::SetIcon(std::span<const std::uint8_t> png) {
    icon_ = png;
}

void TApplication::ShowException(const Exception& error) {
    ShowErrorBox(error.message());
}

void TApplication::Run() {
    Initialize();
    if (!forms_.empty()) {
        FormWindow& main = static_cast<FormPeer&>(forms_.front()->Peer()).Window();
        SetMainWindow(main.Handle());
        main.OnDestroy = [] { ::PostQuitMessage(0); };
        forms_.front()->Show();
        RunMessageLoop();
        SetMainWindow(nullptr);
    }
    forms_.clear();
    peer_.reset();
}
