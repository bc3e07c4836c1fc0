#include "platform/win32/Accessibility.h"

#include "platform/Accessible.h"
#include "platform/TControl.h"
#include "platform/TWinControl.h"
#include "platform/win32/AccessibleObject.h"
#include "platform/win32/SystemLibrary.h"

#include <oleacc.h>

#include <set>
#include <utility>

// Windows 8's event, declared for later Windows versions than the one the backend builds for.
#ifndef EVENT_OBJECT_LIVEREGIONCHANGED
#define EVENT_OBJECT_LIVEREGIONCHANGED 0x8019
#endif

namespace {

// --- Events -------------------------------------------------------------------------------

// Where a control's events are told: its own window's client for a native control, its
// object of the form's window for a painted one. None before the form shows.
struct EventTarget {
    HWND Window = nullptr;
    LONG Object = 0;
};

EventTarget TargetOf(const TControl& control) {
    HWND form = WindowOf(FormOf(control));
    if (form == nullptr || !::IsWindowVisible(form)) {
        return {};
    }
    if (&FormOf(control) == &control) {
        return {form, static_cast<LONG>(OBJID_CLIENT)};
    }
    if (HWND window = control.Windowed() ? WindowOf(control) : nullptr) {
        return {window, static_cast<LONG>(OBJID_CLIENT)};
    }
    const LONG id = ObjectIdOf(control);
    return id != 0 ? EventTarget{form, id} : EventTarget{};
}

void Tell(DWORD event, const EventTarget& target, LONG child = CHILDID_SELF) {
    if (target.Window != nullptr) {
        ::NotifyWinEvent(event, target.Window, target.Object, child);
    }
}

// A label whose cover changed is told as a name change. The focus left on the form's window
// itself (the focused answer box was hidden) goes to what the box uncovered, so that a screen
// reader says it; typing still goes nowhere. It is told once the window's own focus event has
// gone out, or the reader would end on the bare window.
void TellCoverChanged(const TControl& control) {
    for (const TCoverChange& change : CoverChanges(control)) {
        const EventTarget target = TargetOf(*change.Label);
        if (target.Window == nullptr || !Showing(*change.Label)) {
            continue;
        }
        Tell(EVENT_OBJECT_NAMECHANGE, target);
        if (!change.Covered && ::GetFocus() == target.Window) {
            SetFocusedLabel(change.Label);
            ::PostMessageW(target.Window, AccessibleFocusMessage, 0, 0);
        }
    }
}

} // namespace

void RegisterAccessible(HWND window, TControl& face) {
    if (window != nullptr) {
        SetFaceOf(window, &face);
    }
}

void UnregisterAccessible(HWND window) {
    SetFaceOf(window, nullptr);
}

bool AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const TControl* face = FaceOf(window);
    const auto id = static_cast<LONG>(lParam);
    if (face == nullptr || (id != static_cast<LONG>(OBJID_CLIENT) && id <= 0) || !ComReady()) {
        return false;
    }
    IAccessible* object = nullptr;
    if (face->Parent() != nullptr) {
        object = id == static_cast<LONG>(OBJID_CLIENT) ? NewNativeObject(window) : nullptr;
    } else if (id == static_cast<LONG>(OBJID_CLIENT)) {
        object = NewFormObject(window);
    } else {
        const auto controls = ControlsOf(*face);
        // A native control answers from its own window; a panel has none.
        if (static_cast<std::size_t>(id) <= controls.size() &&
            WindowOf(*controls[static_cast<std::size_t>(id - 1)]) == nullptr) {
            object = NewPaintedObject(window, id);
        }
    }
    if (object == nullptr) {
        return false;
    }
    const bool handed = HandOver(object, wParam, result);
    object->Release();
    return handed;
}

void AccessibleChanged(const TControl& control, TChange what) {
    if (what == TChange::Bounds || what == TChange::Visible) {
        TellCoverChanged(control);
        return;
    }
    const EventTarget target = TargetOf(control);
    if (target.Window == nullptr) {
        return; // nobody can have read the control yet
    }
    const TAccessibleInfo info = AccessibleInfo(control);
    const bool lines = !info.Lines.empty();
    switch (what) {
    case TChange::Caption:
    case TChange::AccessibleName:
        if (lines && what == TChange::Caption) {
            Tell(EVENT_OBJECT_NAMECHANGE, target, 1); // the message is the first line
        } else if (!info.Covered) {
            Tell(EVENT_OBJECT_NAMECHANGE, target); // a covered label has no name to tell
        }
        break;
    case TChange::Hint:
    case TChange::AccessibleDescription:
        if (lines) {
            Tell(EVENT_OBJECT_NAMECHANGE, target, 2); // what is said after the message
        } else {
            Tell(EVENT_OBJECT_DESCRIPTIONCHANGE, target);
        }
        break;
    case TChange::Checked:
    case TChange::Enabled:
        Tell(EVENT_OBJECT_STATECHANGE, target);
        break;
    default:
        break;
    }
}

namespace {

// A screen reader that follows live regions speaks a polite one's new text once it has said
// what it is saying. Dynamic annotation marks the message so, once per object; where the
// system has no annotation service (Wine), the events still go out and the mark is left out.
void MarkPoliteLiveRegion(const EventTarget& target) {
    static std::set<std::pair<HWND, LONG>> marked;
    if (!marked.insert({target.Window, target.Object}).second || !ComReady()) {
        return;
    }
    // Spelt out here: mingw's import libraries give no data symbols for these.
    static const GUID services = {
        0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
    static const GUID servicesInterface = {
        0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
    static const GUID liveSetting = {
        0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
    constexpr LONG Polite = 1;
    static auto* create =
        SystemFunction<decltype(::CoCreateInstance)>("ole32.dll", "CoCreateInstance");
    IAccPropServices* annotation = nullptr;
    if (create == nullptr ||
        FAILED(create(services, nullptr, CLSCTX_INPROC_SERVER, servicesInterface,
                      reinterpret_cast<void**>(&annotation)))) {
        return;
    }
    VARIANT value{};
    value.vt = VT_I4;
    value.lVal = Polite;
    annotation->SetHwndProp(target.Window, static_cast<DWORD>(target.Object), CHILDID_SELF,
                            liveSetting, value);
    annotation->Release();
}

} // namespace

void AnnounceLines(const TControl& panel) {
    const EventTarget target = TargetOf(panel);
    if (target.Window == nullptr || !Showing(panel)) {
        return;
    }
    MarkPoliteLiveRegion(target);
    const auto lines = static_cast<LONG>(AccessibleInfo(panel).Lines.size());
    for (LONG line = 1; line <= lines; ++line) {
        Tell(EVENT_OBJECT_NAMECHANGE, target, line);
    }
    Tell(EVENT_OBJECT_LIVEREGIONCHANGED, target);
    Tell(EVENT_SYSTEM_ALERT, target);
}

void TellLabelFocus(HWND form) {
    if (const TControl* label = LabelWithFocus(form)) {
        Tell(EVENT_OBJECT_FOCUS, TargetOf(*label));
    }
}

void ForgetAccessible(const TControl& control) {
    if (FocusedLabel() == &control) {
        SetFocusedLabel(nullptr);
    }
}
