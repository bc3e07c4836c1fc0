#include "platform/TSRGradient.h"

#include "platform/TWinControl.h"
#include "platform/qt/ControlPeer.h"
#include "platform/qt/GradientWidget.h"

namespace {

GradientWidget* GradientOf(const TSRGradient& gradient) {
    return WidgetAs<GradientWidget>(gradient);
}

} // namespace

TSRGradient::TSRGradient(TWinControl& parent)
    : TControl(NewPeer(new GradientWidget(Widget(parent)), false), &parent, false) {}

TGradientStyle TSRGradient::Style() const {
    return GradientOf(*this)->Style();
}
void TSRGradient::SetStyle(TGradientStyle style) {
    GradientOf(*this)->SetStyle(style);
}
TStartColor TSRGradient::StartColor() const {
    return GradientOf(*this)->StartColor();
}
void TSRGradient::SetStartColor(TStartColor color) {
    GradientOf(*this)->SetStartColor(color);
}
TEndColor TSRGradient::EndColor() const {
    return GradientOf(*this)->EndColor();
}
void TSRGradient::SetEndColor(TEndColor color) {
    GradientOf(*this)->SetEndColor(color);
}
TGradientDirection TSRGradient::Direction() const {
    return GradientOf(*this)->Direction();
}
void TSRGradient::SetDirection(TGradientDirection direction) {
    GradientOf(*this)->SetDirection(direction);
}
int TSRGradient::StepWidth() const {
    return GradientOf(*this)->StepWidth();
}
void TSRGradient::SetStepWidth(int stepWidth) {
    GradientOf(*this)->SetStepWidth(stepWidth);
}
bool TSRGradient::Buffered() const {
    return GradientOf(*this)->Buffered();
}
void TSRGradient::SetBuffered(bool buffered) {
    GradientOf(*this)->SetBuffered(buffered);
}
