#include "platform/TTimerPeer.h"

#include "platform/TTimer.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// The Qt side of a timer: a QTimer.
class QtTimerPeer : public TTimerPeer {
public:
    explicit QtTimerPeer(TTimer& timer) {
        QObject::connect(&timer_, &QTimer::timeout, [&timer] { timer.Fire(); });
    }

    void Start(unsigned interval) override {
        // Starting a QTimer without an application object only earns a warning.
        if (QCoreApplication::instance() != nullptr) {
            timer_.start(static_cast<int>(interval));
        }
    }
    void Stop() override { timer_.stop(); }
    bool Active() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

} // namespace

std::unique_ptr<TTimerPeer> NewTimerPeer(TTimer& timer) {
    return std::make_unique<QtTimerPeer>(timer);
}
