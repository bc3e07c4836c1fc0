#pragma once

#include "platform/Exception.h"
#include "platform/TApplicationPeer.h"
#include "platform/TForm.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The application object: the backend's application, its forms and its message loop. The first
// form created is the main window; closing it ends Run. The command line is not read. A
// display that is missing or cannot be opened ends the program with one line on the
// standard error stream and exit status 1.
class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Connects to the desktop (once) and hands it the settings made so far.
    void Initialize();
    std::string Title() const { return title_; }
    // The name the desktop shows for the program (task bar, window class), and the title of
    // the error boxes on Windows.
    void SetTitle(const std::string& title);
    // The desktop entry's id without ".desktop" (such as "org.example.zahlorin"), by which
    // docks and task bars match the running window to its entry.
    std::string DesktopFileName() const { return desktopFileName_; }
    void SetDesktopFileName(const std::string& name);
    std::string Version() const { return version_; }
    void SetVersion(const std::string& version);
    // The icon of every window and of the task bar entry, from the bytes of a PNG file,
    // which must outlive the application object.
    std::span<const std::uint8_t> Icon() const { return icon_; }
    void SetIcon(std::span<const std::uint8_t> png);

    // Reports an error that nobody caught, such as a picture that cannot be drawn: on Linux
    // on the standard error stream as "zahlorin: <message>", on Windows in a message box.
    // The program goes on.
    void ShowException(const Exception& error);

    template <class T> void CreateForm(T*& reference) {
        auto form = std::make_unique<T>();
        reference = form.get();
        forms_.push_back(std::move(form));
    }

    // Shows the main window and runs the message loop until it is closed, then frees the
    // forms and the backend's application.
    void Run();

private:
    void Tell(TApplicationChange what);

    std::unique_ptr<TApplicationPeer> peer_;
    std::vector<std::unique_ptr<TForm>> forms_;
    std::string title_;
    std::string desktopFileName_;
    std::string version_;
    std::span<const std::uint8_t> icon_;
};

extern TApplication* Application;
