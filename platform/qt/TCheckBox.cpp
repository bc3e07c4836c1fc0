#include "platform/TCheckBox.h"

#include "platform/qt/CheckBoxStyle.h"
#include "platform/qt/ControlPeer.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/SharedStyle.h"

#include <QCheckBox>

namespace {

// A QCheckBox showing the face's caption and state. Qt checks the box itself on a click;
// the new state then goes to the face, which runs OnClick.
class CheckBoxPeer : public WidgetPeer {
public:
    explicit CheckBoxPeer(QWidget* parent) : WidgetPeer(new QCheckBox(parent), true) {}

    void Changed(const TControl& control, TChange what) override {
        auto* box = static_cast<QCheckBox*>(Widget());
        const auto& face = static_cast<const TCheckBox&>(control);
        if (box != nullptr && what == TChange::Caption) {
            box->setText(ToQString(face.Caption()));
        } else if (box != nullptr && what == TChange::Checked) {
            box->setChecked(face.Checked()); // its toggled signal finds the face up to date
        } else {
            WidgetPeer::Changed(control, what);
        }
    }
};

} // namespace

TCheckBox::TCheckBox(TWinControl& parent)
    : TWinControl(std::make_unique<CheckBoxPeer>(Widget(parent)), &parent) {
    auto* box = WidgetAs<QCheckBox>(*this);
    box->setFocusPolicy(Qt::StrongFocus);
    box->setStyle(SharedStyle<CheckBoxStyle>());
    QObject::connect(box, &QCheckBox::toggled, [this](bool checked) { SetChecked(checked); });
}
