#include "platform/TEdit.h"

#include "platform/web/CanvasPeer.h"
#include "platform/web/ControlPeer.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <exception>
#include <memory>

namespace {

// The answer box's <input>, which holds the text the user edits. Each typed character,
// from a keyboard or an on-screen one, goes through the face's KeyPress first (answer-box.js).
class EditPeer : public ElementPeer {
public:
    explicit EditPeer(TWinControl& parent) : ElementPeer(TElementKind::Edit, &parent) {}

    std::string Text() const override {
        const std::unique_ptr<char, decltype(&std::free)> text(zw_edit_text(Element()), std::free);
        return text ? std::string(text.get()) : std::string();
    }

    void SetText(const std::string& text) override { zw_set_edit_text(Element(), text.c_str()); }

    void Changed(const TControl& control, TChange what) override {
        const auto& edit = static_cast<const TEdit&>(control);
        if (what == TChange::MaxLength) {
            zw_set_max_length(Element(), edit.MaxLength());
        } else if (what == TChange::Color) {
            zw_set_color(Element(), RgbOf(edit.Color()));
        } else {
            ElementPeer::Changed(control, what);
        }
    }

    // A typed character: what the key filter makes of it ('\0' refuses it).
    int Handle(TPageEvent what, int arg) override {
        if (what != TPageEvent::Key) {
            return 0;
        }
        char key = static_cast<char>(arg);
        static_cast<TEdit*>(Control())->KeyPress(key);
        return static_cast<unsigned char>(key);
    }

    std::string Filtered(const char* text) {
        return static_cast<TEdit*>(Control())->FilterPasted(text);
    }
};

} // namespace

TEdit::TEdit(TWinControl& parent) : TWinControl(std::make_unique<EditPeer>(parent), &parent) {}

// What the key filter keeps of pasted or dropped text; the page reads it before the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zahlorin_filter(std::uintptr_t peer, const char* text) {
    static std::string kept;
    try {
        kept = reinterpret_cast<EditPeer*>(peer)->Filtered(text);
    } catch (const std::exception& error) {
        zw_show_error(error.what());
        kept.clear();
    }
    return kept.c_str();
}
