/*
 * Backs TTimer with a system thread timer that has no window. Start gets an id from SetTimer and
 * records the peer under it in a static map. The shared callback looks the id up and fires that
 * peer's timer. Stop and the destructor kill the timer and drop its entry.
 */
#include "platform/TTimerPeer.h"

#include "platform/TTimer.h"
#include "platform/win32/MessageLoop.h"

#include <map>

namespace {

// A thread timer of the system (SetTimer without a window), found again by its id when it
// fires.
class ThreadTimerPeer : public TTimerPeer {
public:
    explicit ThreadTimerPeer(TTimer& timer) : timer_(timer) {}
    ~ThreadTimerPeer() override { Stop(); }

    bool Active() const override { return id_ != 0; }

    void Start(unsigned interval) override {
        // Restarting first kills any running timer, so one peer never holds two ids.
        Stop();
        // Without a ready message loop the timer stays inactive, and Active reports false.
        if (!MessageLoopReady()) {
            return;
        }
        id_ = ::SetTimer(nullptr, 0, interval, Fired);
        if (id_ != 0) {
            Running()[id_] = this;
        }
    }

    void Stop() override {
        if (id_ != 0) {
            ::KillTimer(nullptr, id_);
            Running().erase(id_);
            id_ = 0;
        }
    }

private:
    static std::map<UINT_PTR, ThreadTimerPeer*>& Running() {
        static std::map<UINT_PTR, ThreadTimerPeer*> running;
        return running;
    }

    static void CALLBACK Fired(HWND, UINT, UINT_PTR id, DWORD) {
        const auto found = Running().find(id);
        // An id that is no longer in the map, because it was already stopped, fires nothing.
        if (found != Running().end()) {
            found->second->timer_.Fire();
        }
    }

    TTimer& timer_;
    UINT_PTR id_ = 0;
};

} // namespace

std::unique_ptr<TTimerPeer> NewTimerPeer(TTimer& timer) {
    return std::make_unique<ThreadTimerPeer>(timer);
}
