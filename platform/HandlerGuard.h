#pragma once

// Shows the exception being handled through Application->ShowException: an Exception with
// its message, running out of memory as "Out of memory", any other error with its what().
// Call it only inside a catch block.
void ShowHandlerError() noexcept;

// Runs an event handler of the program from one of the faces' entries (a click, a typed
// key, a timer's tick, a window being shown): an error it raises does not travel on into
// the event loop but is shown through ShowHandlerError, and the program goes on.
template <class Handler> void RunHandler(Handler&& handler) noexcept {
    try {
        handler();
    } catch (...) {
        ShowHandlerError();
    }
}
