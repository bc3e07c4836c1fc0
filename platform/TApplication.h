#pragma once

#include "platform/Exception.h"
#include "platform/TForm.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The application object: the Qt application, its forms and its message loop. The first
// form created is the main window; closing it ends Run. The command line is not read.
class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();
    std::string Title() const { return title_; }
    // The name the desktop shows for the program (task bar, window class).
    void SetTitle(const std::string& title);
    void SetVersion(const std::string& version);
    // The icon of every window and of the task bar entry, from the bytes of a PNG file,
    // which must outlive the application object.
    void SetIcon(std::span<const std::uint8_t> png);

    // Reports an error that nobody caught, such as a picture that cannot be drawn, on the
    // standard error stream as "zahlorin: <message>". The program goes on.
    void ShowException(const Exception& error);

    template <class T> void CreateForm(T*& reference) {
        auto form = std::make_unique<T>();
        reference = form.get();
        forms_.push_back(std::move(form));
    }

    // Shows the main window and runs the message loop until it is closed, then frees the
    // forms and the Qt application.
    void Run();

private:
    struct QtState;
    std::unique_ptr<QtState> qt_;
    std::vector<std::unique_ptr<TForm>> forms_;
    std::string title_;
    std::string version_;
    std::span<const std::uint8_t> icon_;
};

extern TApplication* Application;
