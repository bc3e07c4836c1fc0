// Start-up cost of the finished window: the program's own start-up, up to the end of the
// window's first complete paint, then quit. Compared with BareWindow by startup.sh.
#include "platform/TApplication.h"
#include "platform/qt/ControlPeer.h"
#include "ui/Startup.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Sees the first paint event of the window or any of its controls and quits once the event
// loop is back, that is when the whole paint pass (every control) has been done.
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QWidget* window) : window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window() == window_) {
                seen_ = true;
                QTimer::singleShot(0, qApp, &QApplication::quit);
            }
        }
        return false;
    }

private:
    QWidget* window_;
    bool seen_ = false;
};

} // namespace

int main() {
    StartUp(ZAHLORIN_VERSION);
    QuitAfterFirstPaint filter(Widget(*Form1));
    qApp->installEventFilter(&filter);
    Application->Run();
    ShutDown();
    return 0;
}
