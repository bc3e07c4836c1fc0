#pragma once

#include <functional>
#include <memory>

class QTimer;

// A repeating timer over QTimer: while Enabled and Interval > 0 it calls OnTimer every
// Interval milliseconds from the event loop. Without a Qt application object there is no
// event loop: the timer keeps its settings but never fires (tests call OnTimer directly).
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
    // Whether a Qt timer is really counting down.
    bool Active() const;

    std::function<void(TTimer* Sender)> OnTimer;

private:
    void Update();

    std::unique_ptr<QTimer> FTimer;
    unsigned FInterval = 1000;
    bool FEnabled = true;
};
