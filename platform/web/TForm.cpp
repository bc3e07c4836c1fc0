#include "platform/TForm.h"

#include "platform/web/CanvasPeer.h"
#include "platform/web/ControlPeer.h"
#include "platform/web/Timers.h"

namespace {

// The form's stage in the page: scaled to fit the browser's window, titled in the tab.
class FormPeer : public ElementPeer {
public:
    FormPeer() : ElementPeer(TElementKind::Form, nullptr) {}

    void Changed(const TControl& control, TChange what) override {
        const auto& form = static_cast<const TForm&>(control);
        switch (what) {
        case TChange::Caption:
            zw_set_caption(Element(), form.Caption().c_str());
            ShowAccessible(form);
            break;
        case TChange::ClientSize:
            zw_set_client_size(Element(), form.ClientWidth(), form.ClientHeight());
            break;
        case TChange::Color:
            zw_set_color(Element(), RgbOf(form.Color()));
            break;
        case TChange::Position:
        case TChange::Bounds:
            break; // the page places the stage
        default:
            ElementPeer::Changed(control, what);
            break;
        }
    }
};

} // namespace

TForm::TForm() : TWinControl(std::make_unique<FormPeer>(), nullptr) {
    Peer().Changed(*this, TChange::Color);
}

void TForm::Show() {
    if (Shown()) {
        return;
    }
    zw_show(ElementOf(*this));
    DoShow();
    ShowAllAccessible(*this);
}

// A page cannot close its tab: the practice ends with the end screen, and nothing runs on.
void TForm::Close() {
    EndTimers();
    zw_end(ElementOf(*this));
}

void TForm::SetTabOrder(const std::vector<TWinControl*>& order) {
    int index = 1;
    for (TWinControl* control : order) {
        zw_set_tab_index(ElementOf(*control), index++);
    }
}
