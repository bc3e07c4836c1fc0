#include "platform/TLabel.h"

#include "platform/TWinControl.h"
#include "platform/qt/ControlPeer.h"
#include "platform/qt/LabelWidget.h"
#include "platform/qt/QtConvert.h"

namespace {

// The caption is kept as the QLabel's text too, which Qt's accessibility reads (and which
// tells screen readers of a new name).
class LabelPeer : public WidgetPeer {
public:
    using WidgetPeer::WidgetPeer;

    void Changed(const TControl& control, TChange what) override {
        if (what == TChange::Caption) {
            if (auto* label = static_cast<QLabel*>(Widget())) {
                label->setText(ToQString(static_cast<const TLabel&>(control).Caption()));
            }
            return;
        }
        WidgetPeer::Changed(control, what);
    }
};

} // namespace

TLabel::TLabel(TWinControl& parent)
    : TControl(std::make_unique<LabelPeer>(new LabelWidget(Widget(parent)), false), &parent,
               false) {
    auto* label = WidgetAs<LabelWidget>(*this);
    label->SetOwner(*this);
    label->setTextFormat(Qt::PlainText);
}
