/*
 * Backs a picture with an ImageWidget that is not windowed. Redraw goes to the widget, and only
 * when there is one.
 */
#include "platform/TImage.h"

#include "platform/TWinControl.h"
#include "platform/qt/ControlPeer.h"
#include "platform/qt/ImageWidget.h"

TImage::TImage(TWinControl& parent)
    : TControl(NewPeer(new ImageWidget(Widget(parent), *this), false), &parent, false) {
    WidgetAs<ImageWidget>(*this)->SetOwner(*this);
    Connect();
}

void TImage::Redraw(bool LargeChanged) {
    if (auto* widget = WidgetAs<ImageWidget>(*this)) {
        widget->Redraw(LargeChanged);
    }
}
