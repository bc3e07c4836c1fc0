#include "platform/qt/ControlPeer.h"

TControlPeer::TControlPeer(QWidget* widget) : widget_(widget) {
    destroyed_ = QObject::connect(widget_, &QObject::destroyed, [this] { widget_ = nullptr; });
}

TControlPeer::~TControlPeer() {
    if (widget_) {
        QObject::disconnect(destroyed_);
        QWidget* widget = widget_;
        widget_ = nullptr;
        delete widget;
    }
}
