#pragma once

#include <memory>

class TApplication;
class TForm;

// A setting of the application that the backend shows the desktop.
enum class TApplicationChange { Title, DesktopFileName, Version, Icon };

// The backend's side of the application: its connection to the desktop and event loop,
// made by Initialize. The face holds the settings; the peer reads them when told.
class TApplicationPeer {
public:
    TApplicationPeer() = default;
    virtual ~TApplicationPeer() = default;
    TApplicationPeer(const TApplicationPeer&) = delete;
    TApplicationPeer& operator=(const TApplicationPeer&) = delete;

    // `what` changed, or was set before the peer was made (Initialize tells every one).
    virtual void Changed(const TApplication& application, TApplicationChange what) = 0;
    // Shows the main window and runs the event loop until the window is closed.
    virtual void Run(TForm& main) = 0;
};

// Connects to the desktop; a display that is missing or cannot be opened ends the program
// (see TApplication).
std::unique_ptr<TApplicationPeer> NewApplicationPeer();
