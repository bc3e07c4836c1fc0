#include "platform/TCheckBox.h"

#include "platform/qt/CheckBoxStyle.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/SharedStyle.h"

#include <QCheckBox>

TCheckBox::TCheckBox(TWinControl& parent) : TWinControl(new QCheckBox(parent.Widget())) {
    box_ = static_cast<QCheckBox*>(Widget());
    box_->setFocusPolicy(Qt::StrongFocus);
    box_->setStyle(SharedStyle<CheckBoxStyle>());
    QObject::connect(box_, &QCheckBox::toggled, [this] {
        if (onClick_) {
            onClick_(this);
        }
    });
}

std::string TCheckBox::Caption() const {
    return ToStdString(box_->text());
}

void TCheckBox::SetCaption(const std::string& caption) {
    const QString value = ToQString(caption);
    if (value != box_->text()) {
        box_->setText(value);
    }
}

bool TCheckBox::Checked() const {
    return box_->isChecked();
}

void TCheckBox::SetChecked(bool checked) {
    box_->setChecked(checked);
}
