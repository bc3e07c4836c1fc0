#include "platform/TEdit.h"

#include "platform/qt/EditWidget.h"
#include "platform/qt/QtConvert.h"

TEdit::TEdit(TWinControl& parent) : TWinControl(new EditWidget(parent.Widget())) {
    edit_ = static_cast<EditWidget*>(Widget());
    edit_->Sender = this;
    edit_->setFocusPolicy(Qt::StrongFocus);
}

std::string TEdit::Text() const {
    return ToStdString(edit_->text());
}

void TEdit::SetText(const std::string& text) {
    const QString value = ToQString(text);
    if (value != edit_->text()) {
        edit_->setText(value);
    }
}

void TEdit::Clear() {
    edit_->clear();
}

void TEdit::SetMaxLength(int maxLength) {
    edit_->setMaxLength(maxLength);
}

void TEdit::SetColor(TColor color) {
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Base, ToQColor(color));
    edit_->setPalette(palette);
}

void TEdit::SetOnKeyPress(TKeyPressEvent handler) {
    edit_->OnKeyPress = std::move(handler);
}
