/*
 * Backs the answer box with an EditWidget. The peer passes text reads and writes straight to the
 * widget, and turns the face's length limit and colour into the widget's settings when they
 * change.
 */
#include "platform/TEdit.h"

#include "platform/qt/ControlPeer.h"
#include "platform/qt/EditWidget.h"
#include "platform/qt/QtConvert.h"

namespace {

// QLineEdit's own limit, which stands for none.
constexpr int NoLimit = 32767;

// The answer box's widget, which holds the text the user edits.
class EditPeer : public WidgetPeer {
public:
    explicit EditPeer(QWidget* parent) : WidgetPeer(new EditWidget(parent), true) {}

    EditWidget* Edit() const { return static_cast<EditWidget*>(Widget()); }

    std::string Text() const override {
        // With no widget, reading gives an empty string and writing does nothing.
        return Edit() != nullptr ? ToStdString(Edit()->text()) : std::string();
    }

    void SetText(const std::string& text) override {
        if (Edit() != nullptr) {
            Edit()->setText(ToQString(text));
        }
    }

    void Changed(const TControl& control, TChange what) override {
        EditWidget* edit = Edit();
        const auto& face = static_cast<const TEdit&>(control);
        if (edit != nullptr && what == TChange::MaxLength) {
            // A limit of zero or below means none. For example, MaxLength 0 sets 32767, while
            // MaxLength 8 sets 8.
            edit->setMaxLength(face.MaxLength() > 0 ? face.MaxLength() : NoLimit);
        } else if (edit != nullptr && what == TChange::Color) {
            QPalette palette = edit->palette();
            // Base is the palette role behind typed text, so the colour fills the box itself.
            palette.setColor(QPalette::Base, ToQColor(face.Color()));
            edit->setPalette(palette);
        } else {
            WidgetPeer::Changed(control, what);
        }
    }
};

} // namespace

TEdit::TEdit(TWinControl& parent)
    : TWinControl(std::make_unique<EditPeer>(Widget(parent)), &parent) {
    EditWidget* edit = WidgetAs<EditWidget>(*this);
    edit->Owner = this;
    // StrongFocus lets the box take the focus by Tab as well as by a click.
    edit->setFocusPolicy(Qt::StrongFocus);
}
