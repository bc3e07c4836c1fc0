#include "platform/web/ControlPeer.h"

#include "platform/Accessible.h"
#include "platform/Exception.h"
#include "platform/TCanvas.h"
#include "platform/TForm.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TSpeedButton.h"
#include "platform/web/CanvasPeer.h"

#include <emscripten/emscripten.h>

#include <exception>
#include <string>

namespace {

// The page's own role for a picture that takes clicks: a link (dom.js's Role.Link).
constexpr int LinkRole = 7;

bool Painted(TElementKind kind) {
    return kind == TElementKind::Painted || kind == TElementKind::Panel;
}

const TForm* FormOf(const TControl& control) {
    const TControl* top = &control;
    while (top->Parent() != nullptr) {
        top = top->Parent();
    }
    return dynamic_cast<const TForm*>(top);
}

bool Shown(const TControl& control) {
    const TForm* form = FormOf(control);
    return form != nullptr && form->Shown();
}

// Browsers keep some of the design's keys for themselves (F5 reloads, Ctrl+1 and Ctrl+2
// switch tabs): each picture button answers Alt+Shift with a digit as well.
std::string BrowserAlternative(const std::string& key) {
    if (key.size() == 2 && key[0] == 'F' && key[1] >= '2' && key[1] <= '9') {
        return std::string("Alt+Shift+") + key[1];
    }
    if (key == "Ctrl+1") {
        return "Alt+Shift+1";
    }
    if (key == "Ctrl+2") {
        return "Alt+Shift+0";
    }
    return {};
}

// ARIA names the Ctrl key Control.
std::string AriaKey(const std::string& key) {
    return key.starts_with("Ctrl+") ? "Control+" + key.substr(5) : key;
}

void ShowError(const std::exception& error) {
    zw_show_error(error.what());
}

} // namespace

ElementPeer::ElementPeer(TElementKind kind, const TWinControl* parent)
    : kind_(kind), element_(zw_create(static_cast<int>(kind), parent ? ElementOf(*parent) : 0,
                                      reinterpret_cast<std::uintptr_t>(this))) {}

ElementPeer::~ElementPeer() {
    zw_destroy(element_);
}

void ElementPeer::Attached(TControl& control) {
    control_ = &control;
    const TFont& font = control.Font();
    const TWebFont web = WebFont(font, 1);
    zw_set_font(element_, web.Css.c_str(), RgbOf(font.Color), web.Stretch);
}

void ElementPeer::Changed(const TControl& control, TChange what) {
    switch (what) {
    case TChange::Name:
        zw_set_name(element_, control.Name().c_str());
        break;
    case TChange::Bounds:
        zw_set_bounds(element_, control.Left(), control.Top(), control.Width(), control.Height());
        ShowCoverChanges(control);
        break;
    case TChange::Visible:
        zw_set_visible(element_, control.Visible());
        ShowCoverChanges(control);
        break;
    case TChange::Enabled:
        zw_set_enabled(element_, control.Enabled());
        ShowAccessible(control);
        break;
    case TChange::Hint:
        zw_set_hint(element_, control.Hint().c_str());
        ShowAccessible(control);
        break;
    case TChange::Cursor:
        zw_set_cursor(element_, static_cast<int>(control.Cursor()));
        break;
    case TChange::Font: {
        const TWebFont web = WebFont(control.Font(), 1);
        zw_set_font(element_, web.Css.c_str(), RgbOf(control.Font().Color), web.Stretch);
        Invalidate();
        break;
    }
    default:
        // A caption, a name, a description, a shortcut: what a screen reader hears, and for
        // a painted control what it shows.
        ShowAccessible(control);
        Invalidate();
        break;
    }
}

void ElementPeer::Invalidate() {
    if (Painted(kind_)) {
        zw_invalidate(element_);
    }
}

void ElementPeer::SetFocus() {
    zw_focus(element_);
}

bool ElementPeer::Focused() const {
    return zw_focused(element_) != 0;
}

int ElementPeer::Handle(TPageEvent, int) {
    return 0;
}

void ElementPeer::Paint(int canvas, double ratio) {
    if (control_ == nullptr) {
        return;
    }
    TCanvas on(std::make_unique<WebCanvasPeer>(canvas, ratio,
                                               TRect{0, 0, control_->Width(), control_->Height()}));
    control_->Paint(on);
}

int ElementOf(const TControl& control) {
    return static_cast<const ElementPeer&>(control.Peer()).Element();
}

void ShowAccessible(const TControl& control) {
    if (!Shown(control)) {
        return;
    }
    const TAccessibleInfo info = AccessibleInfo(control);
    int role = static_cast<int>(info.Role);
    const auto* image = dynamic_cast<const TImage*>(&control);
    if (image != nullptr && image->HasOnClick()) {
        role = LinkRole;
    }
    std::string keys;
    std::string aria;
    if (!info.PressKey.empty()) {
        keys = info.PressKey;
        aria = AriaKey(info.PressKey);
        const std::string alternative = BrowserAlternative(info.PressKey);
        if (!alternative.empty()) {
            keys += " " + alternative;
            aria += " " + alternative;
        }
    }
    const int element = ElementOf(control);
    zw_accessible(element, role, info.Name.c_str(), info.Description.c_str(), info.Covered,
                  aria.c_str());
    zw_set_shortcuts(element, keys.c_str());
    if (info.Lines.size() == AnnouncementLineCount) {
        zw_lines(element, info.Lines[0].c_str(), info.Lines[1].c_str(), 0);
    }
}

// A label whose cover changed is read anew; the focus left on the page itself (the focused
// answer box was hidden, which gives it up at once) goes to what the box uncovered, so that a
// screen reader says it.
void ShowCoverChanges(const TControl& control) {
    ShowAccessible(control);
    for (const TCoverChange& change : CoverChanges(control)) {
        ShowAccessible(*change.Label);
        if (!change.Covered && change.Label->Visible() && Shown(control) && zw_focus_on_page()) {
            const int label = ElementOf(*change.Label);
            zw_set_tab_index(label, -1);
            zw_focus(label);
        }
    }
}

void ShowAllAccessible(const TWinControl& parent) {
    ShowAccessible(parent);
    for (const TControl* control : parent.Controls()) {
        if (const auto* label = dynamic_cast<const TLabel*>(control)) {
            // A screen reader reads a counter's caption just before the counter.
            if (label->LabelFor() != nullptr) {
                zw_place_before(ElementOf(*label), ElementOf(*label->LabelFor()));
            }
        }
        if (const auto* inner = dynamic_cast<const TWinControl*>(control)) {
            ShowAllAccessible(*inner);
        } else {
            ShowAccessible(*control);
        }
    }
}

// The page's entries into the program. A peer's number is its address; the page forgets it
// when the peer removes its element.
extern "C" {

EMSCRIPTEN_KEEPALIVE int zahlorin_event(std::uintptr_t peer, int what, int arg) {
    try {
        return reinterpret_cast<ElementPeer*>(peer)->Handle(static_cast<TPageEvent>(what), arg);
    } catch (const std::exception& error) {
        ShowError(error);
        return 0;
    }
}

EMSCRIPTEN_KEEPALIVE void zahlorin_paint(std::uintptr_t peer, int canvas, double ratio) {
    auto* element = reinterpret_cast<ElementPeer*>(peer);
    try {
        element->Paint(canvas, ratio);
    } catch (const Exception& error) {
        if (element->Control() != nullptr) {
            element->Control()->ReportError(error);
        }
    } catch (const std::exception& error) {
        ShowError(error);
    }
}

} // extern "C"
