#include "platform/TTimer.h"

#include <QCoreApplication>
#include <QTimer>

// The Qt side of a timer: a QTimer.
class TTimerPeer {
public:
    QTimer timer;
};

TTimer::TTimer() : FPeer(std::make_unique<TTimerPeer>()) {
    QObject::connect(&FPeer->timer, &QTimer::timeout, [this] {
        if (OnTimer)
            OnTimer(this);
    });
}

TTimer::~TTimer() = default;

bool TTimer::Active() const {
    return FPeer->timer.isActive();
}

void TTimer::Update() {
    FPeer->timer.stop();
    // Starting a QTimer without an application object only earns a warning.
    if (FEnabled && FInterval > 0 && QCoreApplication::instance() != nullptr)
        FPeer->timer.start(static_cast<int>(FInterval));
}
