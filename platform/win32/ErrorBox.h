#pragma once

#include "platform/HandlerGuard.h"

#include <string>
#include <utility>

// Shows an error that nobody caught in a message box with a stop sign, titled with the
// application's title, as a GUI program has no standard error stream. While one such box is
// open, further errors are not shown: a paint that fails would otherwise fail again under
// each new box and stack them without end.
void ShowErrorBox(const std::string& message);

// Runs the backend's own work that a window procedure or the message loop does (a paint,
// a press of a picture button), so that no exception leaves it into the system: the error
// is shown as a handler's is, and the program goes on.
template <class Handler> void RunGuarded(Handler&& handler) noexcept {
    RunHandler(std::forward<Handler>(handler));
}
