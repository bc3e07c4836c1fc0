#include "platform/TSRGradient.h"

#include "platform/TWinControl.h"
#include "platform/qt/GradientWidget.h"

TSRGradient::TSRGradient(TWinControl& parent)
    : TControl(new GradientWidget(parent.Widget()), false) {
    gradient_ = static_cast<GradientWidget*>(Widget());
}

TGradientStyle TSRGradient::Style() const {
    return gradient_->Style();
}
void TSRGradient::SetStyle(TGradientStyle style) {
    gradient_->SetStyle(style);
}
TStartColor TSRGradient::StartColor() const {
    return gradient_->StartColor();
}
void TSRGradient::SetStartColor(TStartColor color) {
    gradient_->SetStartColor(color);
}
TEndColor TSRGradient::EndColor() const {
    return gradient_->EndColor();
}
void TSRGradient::SetEndColor(TEndColor color) {
    gradient_->SetEndColor(color);
}
TGradientDirection TSRGradient::Direction() const {
    return gradient_->Direction();
}
void TSRGradient::SetDirection(TGradientDirection direction) {
    gradient_->SetDirection(direction);
}
int TSRGradient::StepWidth() const {
    return gradient_->StepWidth();
}
void TSRGradient::SetStepWidth(int stepWidth) {
    gradient_->SetStepWidth(stepWidth);
}
bool TSRGradient::Buffered() const {
    return gradient_->Buffered();
}
void TSRGradient::SetBuffered(bool buffered) {
    gradient_->SetBuffered(buffered);
}
