#pragma once

#include <string>

// Shows an error that nobody caught in a message box with a stop sign, titled with the
// application's title, as a GUI program has no standard error stream. While one such box is
// open, further errors are not shown: a paint that fails would otherwise fail again under
// each new box and stack them without end.
void ShowErrorBox(const std::string& message);

// The title the boxes carry: the application's.
void SetErrorBoxTitle(const std::string& title);

// Shows the exception being handled; call it only inside a catch block.
void ShowCurrentException() noexcept;

// Runs `handler`, a handler of the program or a paint, so that no exception leaves it into
// the system's window procedure: the error is shown and the program goes on.
template <class Handler> void RunGuarded(Handler&& handler) noexcept {
    try {
        handler();
    } catch (...) {
        ShowCurrentException();
    }
}
