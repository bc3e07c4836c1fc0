#include "platform/TTimer.h"

#include "platform/win32/ErrorBox.h"
#include "platform/win32/MessageLoop.h"

#include <map>

// A thread timer of the system (SetTimer without a window), found again by its id when it
// fires.
class TTimerPeer {
public:
    explicit TTimerPeer(TTimer& timer) : timer_(timer) {}
    ~TTimerPeer() { Stop(); }
    TTimerPeer(const TTimerPeer&) = delete;
    TTimerPeer& operator=(const TTimerPeer&) = delete;

    bool Active() const { return id_ != 0; }

    void Start(unsigned interval) {
        Stop();
        id_ = ::SetTimer(nullptr, 0, interval, Fired);
        if (id_ != 0) {
            Running()[id_] = this;
        }
    }

    void Stop() {
        if (id_ != 0) {
            ::KillTimer(nullptr, id_);
            Running().erase(id_);
            id_ = 0;
        }
    }

private:
    static std::map<UINT_PTR, TTimerPeer*>& Running() {
        static std::map<UINT_PTR, TTimerPeer*> running;
        return running;
    }

    static void CALLBACK Fired(HWND, UINT, UINT_PTR id, DWORD) {
        const auto found = Running().find(id);
        if (found == Running().end()) {
            return;
        }
        TTimer& timer = found->second->timer_;
        if (timer.OnTimer) {
            RunGuarded([&] { timer.OnTimer(&timer); });
        }
    }

    TTimer& timer_;
    UINT_PTR id_ = 0;
};

TTimer::TTimer() : FPeer(std::make_unique<TTimerPeer>(*this)) {}

TTimer::~TTimer() = default;

bool TTimer::Active() const {
    return FPeer->Active();
}

void TTimer::Update() {
    FPeer->Stop();
    if (FEnabled && FInterval > 0 && MessageLoopReady()) {
        FPeer->Start(FInterval);
    }
}
