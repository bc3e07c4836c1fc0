#include "platform/TButton.h"

#include "platform/qt/ButtonStyle.h"
#include "platform/qt/PushButtonWidget.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/SharedStyle.h"

TButton::TButton(TWinControl& parent) : TWinControl(new PushButtonWidget(parent.Widget())) {
    button_ = static_cast<QPushButton*>(Widget());
    button_->setStyle(SharedStyle<ButtonStyle>());
    button_->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button_, &QPushButton::clicked, [this] {
        if (onClick_) {
            onClick_(this);
        }
    });
}

std::string TButton::Caption() const {
    return ToStdString(button_->text());
}

void TButton::SetCaption(const std::string& caption) {
    const QString value = ToQString(caption);
    if (value != button_->text()) {
        button_->setText(value);
    }
}
