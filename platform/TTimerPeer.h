#pragma once

#include <memory>

class TTimer;

// The backend's side of a timer: a system timer, which only starts and stops; the face
// decides when it runs.
class TTimerPeer {
public:
    TTimerPeer() = default;
    virtual ~TTimerPeer() = default;
    TTimerPeer(const TTimerPeer&) = delete;
    TTimerPeer& operator=(const TTimerPeer&) = delete;

    // Counts down `interval` milliseconds anew, over and over, until Stop; does nothing
    // while the program has no event loop to run it.
    virtual void Start(unsigned interval) = 0;
    virtual void Stop() = 0;
    // Whether the system timer is counting down.
    virtual bool Active() const = 0;
};

// Made by the backend for `timer`; it calls timer.Fire() each time the interval has passed.
std::unique_ptr<TTimerPeer> NewTimerPeer(TTimer& timer);
