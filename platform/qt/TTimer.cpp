#include "platform/TTimer.h"

#include <QCoreApplication>
#include <QTimer>

TTimer::TTimer() : FTimer(std::make_unique<QTimer>()) {
    QObject::connect(FTimer.get(), &QTimer::timeout, [this] {
        if (OnTimer)
            OnTimer(this);
    });
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(unsigned Value) {
    FInterval = Value;
    Update();
}

void TTimer::SetEnabled(bool Value) {
    FEnabled = Value;
    Update();
}

bool TTimer::Active() const {
    return FTimer->isActive();
}

void TTimer::Update() {
    FTimer->stop();
    // Starting a QTimer without an application object only earns a warning.
    if (FEnabled && FInterval > 0 && QCoreApplication::instance() != nullptr)
        FTimer->start(static_cast<int>(FInterval));
}
