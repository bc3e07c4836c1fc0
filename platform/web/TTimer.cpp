/*
 * Backs each TTimer with a page interval. Every peer registers itself in a shared list, so
 * StartTimers can begin the timers started before the event loop ran, and EndTimers can stop them
 * all for good. A timer gets an interval only while it is wanted, the loop runs and the program
 * has not ended. On each tick the page calls zahlorin_timer with the peer's address.
 */
#include "platform/TTimerPeer.h"

#include "platform/TTimer.h"
#include "platform/web/Dom.h"
#include "platform/web/Timers.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <exception>
#include <vector>

namespace {

class WebTimerPeer;

struct TTimerState {
    std::vector<WebTimerPeer*> Timers;
    bool Running = false;
    bool Ended = false;
};

TTimerState& State() {
    static TTimerState state;
    return state;
}

// The web side of a timer: the page's setInterval.
class WebTimerPeer : public TTimerPeer {
public:
    explicit WebTimerPeer(TTimer& timer) : timer_(timer) { State().Timers.push_back(this); }
    ~WebTimerPeer() override {
        Stop();
        std::erase(State().Timers, this);
    }

    void Start(unsigned interval) override {
        Stop();
        interval_ = interval;
        // Wanted even when it cannot begin yet: StartTimers later begins it with this interval.
        wanted_ = true;
        Begin();
    }
    void Stop() override {
        wanted_ = false;
        if (handle_ != 0) {
            zw_clear_interval(handle_);
            handle_ = 0;
        }
    }
    bool Active() const override { return handle_ != 0; }

    void Begin() {
        // A handle of 0 means no page interval, so Begin never starts a second one for the same
        // timer.
        if (wanted_ && handle_ == 0 && State().Running && !State().Ended) {
            handle_ = zw_set_interval(reinterpret_cast<std::uintptr_t>(this),
                                      static_cast<int>(interval_));
        }
    }
    void Fire() { timer_.Fire(); }

private:
    TTimer& timer_;
    unsigned interval_ = 0;
    bool wanted_ = false;
    int handle_ = 0;
};

} // namespace

void StartTimers() {
    State().Running = true;
    for (WebTimerPeer* timer : State().Timers) {
        timer->Begin();
    }
}

void EndTimers() {
    State().Ended = true;
    for (WebTimerPeer* timer : State().Timers) {
        timer->Stop();
    }
}

std::unique_ptr<TTimerPeer> NewTimerPeer(TTimer& timer) {
    return std::make_unique<WebTimerPeer>(timer);
}

// An exception from a timer's handler is shown in the page's error box instead of leaving through
// the page's callback.
extern "C" EMSCRIPTEN_KEEPALIVE void zahlorin_timer(std::uintptr_t peer) {
    try {
        reinterpret_cast<WebTimerPeer*>(peer)->Fire();
    } catch (const std::exception& error) {
        zw_show_error(error.what());
    }
}
