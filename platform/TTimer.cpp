#include "platform/TTimer.h"

#include "platform/HandlerGuard.h"
#include "platform/TTimerPeer.h"

TTimer::TTimer() : FPeer(NewTimerPeer(*this)) {}

TTimer::~TTimer() = default;

bool TTimer::Active() const {
    return FPeer->Active();
}

// Writing the present value changes nothing, unless the timer should run but could not be
// started before (there was no event loop yet).
void TTimer::SetInterval(unsigned Value) {
    if (Value == FInterval && ShouldRun() == FPeer->Active()) {
        return;
    }
    FInterval = Value;
    Update();
}

void TTimer::SetEnabled(bool Value) {
    if (Value == FEnabled && ShouldRun() == FPeer->Active()) {
        return;
    }
    FEnabled = Value;
    Update();
}

void TTimer::Fire() {
    if (OnTimer) {
        RunHandler([this] { OnTimer(this); });
    }
}

void TTimer::Update() {
    if (ShouldRun()) {
        FPeer->Start(FInterval);
    } else {
        FPeer->Stop();
    }
}
