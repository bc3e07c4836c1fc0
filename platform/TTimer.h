#pragma once

#include <functional>
#include <memory>

// The backend's side of a timer.
class TTimerPeer;

// A repeating timer: while Enabled and Interval > 0 it calls OnTimer every Interval
// milliseconds from the event loop. Without an application object there is no event loop:
// the timer keeps its settings but never fires (tests call OnTimer directly).
class TTimer {
public:
    TTimer();
    ~TTimer();
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    unsigned Interval() const { return FInterval; }
    void SetInterval(unsigned Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    // Whether the backend's timer is really counting down.
    bool Active() const;

    std::function<void(TTimer* Sender)> OnTimer;

private:
    // Starts or stops the backend's timer after a change of the settings.
    void Update();

    std::unique_ptr<TTimerPeer> FPeer;
    unsigned FInterval = 1000;
    bool FEnabled = true;
};
