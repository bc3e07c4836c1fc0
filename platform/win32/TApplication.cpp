#include "platform/TApplication.h"

#include "platform/win32/ErrorBox.h"
#include "platform/win32/FormPeer.h"
#include "platform/win32/MainWindow.h"
#include "platform/win32/MessageLoop.h"

// The application's side here: the message loop made ready for the timers.
class TApplicationPeer {
public:
    TApplicationPeer() { SetMessageLoopReady(); }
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
        FormPeer& peer = static_cast<FormPeer&>(forms_.front()->Peer());
        FormWindow& main = peer.Window();
        SetMainWindow(main.Handle());
        main.OnDestroy = [] { ::PostQuitMessage(0); };
        forms_.front()->Show();
        RunMessageLoop([&peer] { peer.Tips().Start(); });
        SetMainWindow(nullptr);
    }
    forms_.clear();
    peer_.reset();
}
