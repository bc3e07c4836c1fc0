/*
 * Backs the form with a FormWidget that has no parent, so it is a top-level window. The peer turns
 * caption, client size and colour changes into the window's title, fixed size and palette. The
 * constructor sets Owner before it pushes the font and colour through the peer, so the window
 * starts with the design's look. Show and Close act on the window directly.
 */
#include "platform/TForm.h"

#include "platform/qt/ControlPeer.h"
#include "platform/qt/FormWidget.h"
#include "platform/qt/QtConvert.h"

namespace {

// The form's top-level window. It centres itself when first shown, reading the face's
// position then (FormWidget).
class FormPeer : public WidgetPeer {
public:
    FormPeer() : WidgetPeer(new FormWidget(), true) {}

    void Changed(const TControl& control, TChange what) override {
        auto* window = static_cast<FormWidget*>(Widget());
        const auto& form = static_cast<const TForm&>(control);
        if (window == nullptr) {
            return;
        }
        switch (what) {
        case TChange::Caption:
            window->setWindowTitle(ToQString(form.Caption()));
            break;
        case TChange::ClientSize:
            // setFixedSize also keeps the user from resizing the window.
            window->setFixedSize(form.ClientWidth(), form.ClientHeight());
            break;
        case TChange::Color: {
            QPalette palette = window->palette();
            palette.setColor(QPalette::Window, ToQColor(form.Color()));
            window->setPalette(palette);
            break;
        }
        case TChange::Position:
            break;
        default:
            WidgetPeer::Changed(control, what);
            break;
        }
    }
};

FormWidget* WindowOf(const TForm& form) {
    return WidgetAs<FormWidget>(form);
}

} // namespace

TForm::TForm() : TWinControl(std::make_unique<FormPeer>(), nullptr) {
    WindowOf(*this)->Owner = this;
    // The design's font, which the controls inherit, instead of the desktop's, and the
    // form's colour.
    Peer().Changed(*this, TChange::Font);
    Peer().Changed(*this, TChange::Color);
}

void TForm::Show() {
    WindowOf(*this)->show();
}
void TForm::Close() {
    WindowOf(*this)->close();
}

void TForm::SetTabOrder(const std::vector<TWinControl*>& order) {
    // Links each control to the next. For A, B, C it pairs A with B, then B with C. A list of
    // fewer than two sets nothing.
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(Widget(*order[i - 1]), Widget(*order[i]));
    }
}
