#include "platform/TEdit.h"

#include "platform/qt/ControlPeer.h"
#include "platform/qt/EditWidget.h"
#include "platform/qt/QtConvert.h"

namespace {

EditWidget* EditOf(const TEdit& edit) {
    return WidgetAs<EditWidget>(edit);
}

} // namespace

TEdit::TEdit(TWinControl& parent)
    : TWinControl(NewPeer(new EditWidget(Widget(parent)), true), &parent) {
    EditWidget* edit = EditOf(*this);
    edit->Owner = this;
    edit->setFocusPolicy(Qt::StrongFocus);
}

std::string TEdit::Text() const {
    return ToStdString(EditOf(*this)->text());
}

void TEdit::SetText(const std::string& text) {
    EditWidget* edit = EditOf(*this);
    const QString value = ToQString(text);
    if (value != edit->text()) {
        edit->setText(value);
    }
}

void TEdit::Clear() {
    EditOf(*this)->clear();
}

void TEdit::SetMaxLength(int maxLength) {
    EditOf(*this)->setMaxLength(maxLength);
}

void TEdit::SetColor(TColor color) {
    EditWidget* edit = EditOf(*this);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, ToQColor(color));
    edit->setPalette(palette);
}
