#include "platform/TForm.h"

#include "platform/qt/ControlPeer.h"
#include "platform/qt/FormWidget.h"
#include "platform/qt/QtConvert.h"

namespace {

FormWidget* WindowOf(const TForm& form) {
    return WidgetAs<FormWidget>(form);
}

} // namespace

TForm::TForm() : TWinControl(NewPeer(new FormWidget(), true), nullptr) {
    WindowOf(*this)->Owner = this;
    // The design's font, which the controls inherit, instead of the desktop's.
    Peer().Changed(*this, TChange::Font);
}

std::string TForm::Caption() const {
    return ToStdString(WindowOf(*this)->windowTitle());
}
void TForm::SetCaption(const std::string& caption) {
    WindowOf(*this)->setWindowTitle(ToQString(caption));
}

void TForm::SetClientSize(int width, int height) {
    WindowOf(*this)->setFixedSize(width, height);
}
int TForm::ClientWidth() const {
    return WindowOf(*this)->width();
}
int TForm::ClientHeight() const {
    return WindowOf(*this)->height();
}

void TForm::SetPosition(TPosition position) {
    WindowOf(*this)->CenterOnScreen = position == poScreenCenter;
}

void TForm::SetColor(TColor color) {
    FormWidget* window = WindowOf(*this);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    window->setPalette(palette);
}

void TForm::Show() {
    WindowOf(*this)->show();
}
void TForm::Close() {
    WindowOf(*this)->close();
}

void TForm::SetTabOrder(const std::vector<TWinControl*>& order) {
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(Widget(*order[i - 1]), Widget(*order[i]));
    }
}
