#include "platform/TButton.h"

#include "platform/qt/ButtonStyle.h"
#include "platform/qt/ControlPeer.h"
#include "platform/qt/PushButtonWidget.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/SharedStyle.h"

namespace {

QPushButton* ButtonOf(const TButton& button) {
    return WidgetAs<QPushButton>(button);
}

} // namespace

TButton::TButton(TWinControl& parent)
    : TWinControl(NewPeer(new PushButtonWidget(Widget(parent)), true), &parent) {
    QPushButton* button = ButtonOf(*this);
    button->setStyle(SharedStyle<ButtonStyle>());
    button->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button, &QPushButton::clicked, [this] { Click(); });
}

std::string TButton::Caption() const {
    return ToStdString(ButtonOf(*this)->text());
}

void TButton::SetCaption(const std::string& caption) {
    const QString value = ToQString(caption);
    if (value != ButtonOf(*this)->text()) {
        ButtonOf(*this)->setText(value);
    }
}
