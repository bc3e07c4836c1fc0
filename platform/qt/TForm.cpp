#include "platform/TForm.h"

#include "platform/qt/FormWidget.h"
#include "platform/qt/QtConvert.h"

TForm::TForm() : TWinControl(new FormWidget()) {
    window_ = static_cast<FormWidget*>(Widget());
    window_->OnShow = [this] { Shown(); };
    SetFont(TFont{});
}

TForm::~TForm() {
    // Children first: later controls may live inside earlier ones (panels).
    while (!components_.empty()) {
        components_.pop_back();
    }
}

std::string TForm::Caption() const {
    return ToStdString(window_->windowTitle());
}
void TForm::SetCaption(const std::string& caption) {
    window_->setWindowTitle(ToQString(caption));
}

void TForm::SetClientSize(int width, int height) {
    window_->setFixedSize(width, height);
}
int TForm::ClientWidth() const {
    return window_->width();
}
int TForm::ClientHeight() const {
    return window_->height();
}

void TForm::SetPosition(TPosition position) {
    window_->CenterOnScreen = position == poScreenCenter;
}

void TForm::SetColor(TColor color) {
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    window_->setPalette(palette);
}

void TForm::Show() {
    window_->show();
}
void TForm::Close() {
    window_->close();
}

void TForm::Shown() {
    if (!shownBefore_ && activeControl_) {
        activeControl_->SetFocus();
    }
    shownBefore_ = true;
    if (onShow_) {
        onShow_(this);
    }
}

void TForm::SetTabOrder(const std::vector<TWinControl*>& order) {
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1]->Widget(), order[i]->Widget());
    }
}

TControl* TForm::FindComponent(const std::string& name) const {
    for (const auto& control : components_) {
        if (control->Name() == name) {
            return control.get();
        }
    }
    return nullptr;
}
