#include "platform/TSRGradient.h"

#include "platform/TWinControl.h"
#include "platform/qt/ControlPeer.h"
#include "platform/qt/PaintedWidget.h"

TSRGradient::TSRGradient(TWinControl& parent)
    : TControl(NewPeer(new PaintedWidget(Widget(parent)), false), &parent, false) {
    auto* widget = WidgetAs<PaintedWidget>(*this);
    widget->SetOwner(*this);
    // The bands cover every pixel, so nothing behind the control needs painting first.
    widget->setAttribute(Qt::WA_OpaquePaintEvent);
}
