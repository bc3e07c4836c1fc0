#include "platform/TCheckBox.h"

#include "platform/qt/CheckBoxStyle.h"
#include "platform/qt/ControlPeer.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/SharedStyle.h"

#include <QCheckBox>

namespace {

QCheckBox* BoxOf(const TCheckBox& box) {
    return WidgetAs<QCheckBox>(box);
}

} // namespace

TCheckBox::TCheckBox(TWinControl& parent)
    : TWinControl(NewPeer(new QCheckBox(Widget(parent)), true), &parent) {
    QCheckBox* box = BoxOf(*this);
    box->setFocusPolicy(Qt::StrongFocus);
    box->setStyle(SharedStyle<CheckBoxStyle>());
    QObject::connect(box, &QCheckBox::toggled, [this] { Click(); });
}

std::string TCheckBox::Caption() const {
    return ToStdString(BoxOf(*this)->text());
}

void TCheckBox::SetCaption(const std::string& caption) {
    const QString value = ToQString(caption);
    if (value != BoxOf(*this)->text()) {
        BoxOf(*this)->setText(value);
    }
}

bool TCheckBox::Checked() const {
    return BoxOf(*this)->isChecked();
}

void TCheckBox::SetChecked(bool checked) {
    BoxOf(*this)->setChecked(checked);
}
