#pragma once

#include <functional>
#include <memory>

// The backend's side of a timer (platform/TTimerPeer.h).
class TTimerPeer;

// A repeating timer: while Enabled and Interval > 0 it calls OnTimer every Interval
// milliseconds from the event loop. Without an application object there is no event loop:
// the timer keeps its settings but never fires (tests call OnTimer directly); a setting
// written once the loop exists starts it.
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
    // For the backend: runs OnTimer when the interval has passed; an error it raises is
    // shown (Application->ShowException).
    void Fire();

private:
    bool ShouldRun() const { return FEnabled && FInterval > 0; }
    // Starts or stops the backend's timer after a change of the settings.
    void Update();

    std::unique_ptr<TTimerPeer> FPeer;
    unsigned FInterval = 1000;
    bool FEnabled = true;
};
