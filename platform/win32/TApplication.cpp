#include "platform/TApplication.h"

#include "platform/win32/ErrorBox.h"
#include "platform/win32/FormPeer.h"
#include "platform/win32/MainWindow.h"
#include "platform/win32/MessageLoop.h"

namespace {

// The application's side here: the message loop, made ready for the timers. The settings
// need telling nobody: the task bar finds a Windows program by its executable, not by a
// desktop entry; the version is the executable's own version record; the windows take the
// icon from its resources; the error boxes read the title when they open.
class Win32ApplicationPeer : public TApplicationPeer {
public:
    Win32ApplicationPeer() { SetMessageLoopReady(); }

    void Changed(const TApplication&, TApplicationChange) override {}

    void Run(TForm& main) override {
        FormPeer& peer = static_cast<FormPeer&>(main.Peer());
        FormWindow& window = peer.Window();
        SetMainWindow(window.Handle());
        window.OnDestroy = [] { ::PostQuitMessage(0); };
        main.Show();
        RunMessageLoop([&peer] { peer.Tips().Start(); });
        SetMainWindow(nullptr);
    }
};

} // namespace

std::unique_ptr<TApplicationPeer> NewApplicationPeer() {
    return std::make_unique<Win32ApplicationPeer>();
}

void TApplication::ShowException(const Exception& error) {
    ShowErrorBox(error.message());
}
