/*
 * Builds the MSAA objects a screen reader reads for a form. There are three kinds: a form object
 * for the form's client area, painted objects for controls drawn on the form's window, and native
 * objects that wrap Windows' standard object of a control's own window. A shared map links each
 * registered window to its face. Objects hold only a window and, for painted ones, a child id, and
 * they look the face up on every call, so they fail once the face is unregistered. Child ids
 * follow ControlsOf, which puts each label before its target. The COM libraries are looked up by
 * name when first needed, and each object is freed by its last Release.
 */
#include "platform/win32/AccessibleObject.h"

#include "platform/Accessible.h"
#include "platform/TCheckBox.h"
#include "platform/TControl.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TLabel.h"
#include "platform/TSpeedButton.h"
#include "platform/TWinControl.h"
#include "platform/win32/SystemLibrary.h"
#include "platform/win32/WideText.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

// COM's interfaces are released through their own Release, never deleted through a pointer
// to them, so their destructors are not virtual.
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

namespace {

// The interfaces' ids, here so that no import library is needed for them.
constexpr IID IidUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
// QueryInterface answers these three ids with the same pointer. The IAccessible id is also passed
// to LresultFromObject and CreateStdAccessibleObject.
constexpr IID IidDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr IID IidAccessible = {
    0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

} // namespace

// --- The faces behind the windows ---------------------------------------------------------

namespace {

// Maps each window to its face and is filled by SetFaceOf; reverse lookups scan it.
std::unordered_map<HWND, TControl*>& Faces() {
    static std::unordered_map<HWND, TControl*> faces;
    return faces;
}

// The label that holds the focus as screen readers see it, while the form's window itself
// has the system's focus.
const TControl* focusedLabel = nullptr;

} // namespace

// A null face unregisters the window; registering the window again replaces its face.
void SetFaceOf(HWND window, TControl* face) {
    if (face != nullptr) {
        Faces()[window] = face;
    } else {
        Faces().erase(window);
    }
}

TControl* FaceOf(HWND window) {
    const auto found = Faces().find(window);
    return found != Faces().end() ? found->second : nullptr;
}

// A linear search over all registered windows; a control with no registered window gets null.
HWND WindowOf(const TControl& control) {
    for (const auto& [window, face] : Faces()) {
        if (face == &control) {
            return window;
        }
    }
    return nullptr;
}

// Climbs the parents to the topmost control, which is the form when the control has been placed in
// one.
const TControl& FormOf(const TControl& control) {
    const TControl* top = &control;
    while (top->Parent() != nullptr) {
        top = top->Parent();
    }
    return *top;
}

namespace {

// The form's controls in the faces' order, each panel followed by its own.
void AddControls(const TWinControl& parent, std::vector<TControl*>& controls) {
    // Depth first: a TWinControl's own controls come right after it, so a panel's children follow
    // the panel. The form itself is not in the list.
    for (TControl* control : parent.Controls()) {
        controls.push_back(control);
        if (const auto* holder = dynamic_cast<const TWinControl*>(control)) {
            AddControls(*holder, controls);
        }
    }
}

} // namespace

// The form's controls in the faces' order, but with each caption just before the control it
// is the caption of, so that a screen reader reading them in turn says "Bis jetzt Richtig ! :
// 3" (MSAA has no relations of its own).
std::vector<TControl*> ControlsOf(const TControl& form) {
    std::vector<TControl*> controls;
    if (const auto* holder = dynamic_cast<const TWinControl*>(&form)) {
        AddControls(*holder, controls);
    }
    // Iterates over a copy, because the loop moves entries within the list itself.
    for (TControl* control : std::vector<TControl*>(controls)) {
        const auto* label = dynamic_cast<const TLabel*>(control);
        const TControl* target = label != nullptr ? label->LabelFor() : nullptr;
        // A label without a target, or whose target is not among the form's controls, stays where
        // it is.
        if (target == nullptr ||
            std::find(controls.begin(), controls.end(), target) == controls.end()) {
            continue;
        }
        // Removed first, then inserted at the target's present place, so it ends right before its
        // target. Example: [A, Target, B, Label] becomes [A, Label, Target, B].
        std::erase(controls, control);
        controls.insert(std::find(controls.begin(), controls.end(), target), control);
    }
    return controls;
}

// The control's object id in its form's window: its place among the form's children.
LONG ObjectIdOf(const TControl& control) {
    const auto controls = ControlsOf(FormOf(control));
    const auto found = std::find(controls.begin(), controls.end(), &control);
    // Ids count from 1 because 0 is CHILDID_SELF; a control not found in its form gets 0, which
    // callers treat as none.
    return found != controls.end() ? static_cast<LONG>(found - controls.begin() + 1) : 0;
}

bool Showing(const TControl& control) {
    // Showing only if the control and every parent up to the form are visible.
    for (const TControl* shown = &control; shown != nullptr; shown = shown->Parent()) {
        if (!shown->Visible()) {
            return false;
        }
    }
    return true;
}

void SetFocusedLabel(const TControl* label) {
    focusedLabel = label;
}

const TControl* FocusedLabel() {
    return focusedLabel;
}

const TControl* LabelWithFocus(HWND form) {
    // The stored label counts only while the form window itself has the system focus and the label
    // is not covered; otherwise it is kept but ignored.
    if (focusedLabel == nullptr || ::GetFocus() != form || IsCovered(*focusedLabel)) {
        return nullptr;
    }
    return focusedLabel;
}

// --- The system's libraries -----------------------------------------------------------------

bool ComReady() {
    // Initialized once, on the first call, as a single-threaded apartment. S_FALSE (already
    // initialized) counts as ready; any failure, such as a different apartment mode, stays false
    // for good.
    static const bool ready = [] {
        auto* initialize =
            SystemFunction<decltype(::CoInitializeEx)>("ole32.dll", "CoInitializeEx");
        return initialize != nullptr &&
               SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    }();
    return ready;
}

bool HandOver(IAccessible* object, WPARAM wParam, LRESULT& result) {
    // Looked up once. Without oleacc nothing is handed over, and AnswerGetObject leaves the
    // message unanswered.
    static auto* answer =
        SystemFunction<decltype(::LresultFromObject)>("oleacc.dll", "LresultFromObject");
    if (answer == nullptr) {
        return false;
    }
    // LresultFromObject takes a reference of its own, so the caller still releases the one it
    // holds.
    result = answer(IidAccessible, wParam, object);
    return true;
}

namespace {

BSTR NewString(const std::string& text) {
    // Without oleaut32 the result is null, which GiveText reports as E_OUTOFMEMORY. The text is
    // converted by ToWide and allocated with its exact length.
    static auto* allocate =
        SystemFunction<decltype(::SysAllocStringLen)>("oleaut32.dll", "SysAllocStringLen");
    if (allocate == nullptr) {
        return nullptr;
    }
    const std::wstring wide = ToWide(text);
    return allocate(wide.c_str(), static_cast<UINT>(wide.size()));
}

// A text of the model as a property: none (S_FALSE) when it is empty.
HRESULT GiveText(const std::string& text, BSTR* out) {
    // Every text getter goes through here. The out pointer is cleared before anything else, and an
    // empty text answers S_FALSE with null.
    if (out == nullptr) {
        return E_POINTER;
    }
    *out = nullptr;
    if (text.empty()) {
        return S_FALSE;
    }
    *out = NewString(text);
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

IAccessible* StandardObject(HWND window) {
    static auto* create = SystemFunction<decltype(::CreateStdAccessibleObject)>(
        "oleacc.dll", "CreateStdAccessibleObject");
    void* object = nullptr;
    // The standard object is always asked for the window's client area, whatever object id the
    // caller gave.
    if (create == nullptr ||
        FAILED(create(window, static_cast<LONG>(OBJID_CLIENT), IidAccessible, &object))) {
        return nullptr;
    }
    return static_cast<IAccessible*>(object);
}

LONG SystemRole(TAccessibleRole role) {
    switch (role) {
    case TAccessibleRole::Window:
        return ROLE_SYSTEM_CLIENT; // the client area of the window object around it
    case TAccessibleRole::Pane:
        return ROLE_SYSTEM_PANE;
    case TAccessibleRole::StaticText:
        return ROLE_SYSTEM_STATICTEXT;
    case TAccessibleRole::Notification:
        return ROLE_SYSTEM_ALERT;
    case TAccessibleRole::PushButton:
        return ROLE_SYSTEM_PUSHBUTTON;
    case TAccessibleRole::CheckBox:
        return ROLE_SYSTEM_CHECKBUTTON;
    case TAccessibleRole::EditableText:
        return ROLE_SYSTEM_TEXT;
    }
    // Reached only for a value outside the enum's listed roles.
    return ROLE_SYSTEM_PANE;
}

bool IsSelf(const VARIANT& child) {
    // Only a VT_I4 holding CHILDID_SELF counts as the object itself; any other variant type is
    // refused.
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// --- The objects ------------------------------------------------------------------------------

// IUnknown and IDispatch of an IAccessible (no type information: clients call the members
// directly), and what none of the objects here does.
class AccessibleBase : public IAccessible {
public:
    AccessibleBase() = default;
    // Virtual, so the delete this in Release runs the derived destructors.
    virtual ~AccessibleBase() = default;
    AccessibleBase(const AccessibleBase&) = delete;
    AccessibleBase& operator=(const AccessibleBase&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (out == nullptr) {
            return E_POINTER;
        }
        // Only these three interfaces are given; any other id clears the out pointer and answers
        // E_NOINTERFACE.
        if (IsEqualIID(iid, IidUnknown) || IsEqualIID(iid, IidDispatch) ||
            IsEqualIID(iid, IidAccessible)) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // A plain, non-atomic count.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            delete this; // the reference counting of COM owns the object
        }
        // The count left after the release is returned; once it reaches 0 the object is gone and
        // must not be touched.
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (count == nullptr) {
            return E_POINTER;
        }
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info != nullptr) {
            *info = nullptr;
        }
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // Help, help topics and selection are never offered; their empty texts come back as S_FALSE
    // with null.
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override {
        return GiveText({}, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
        if (topic != nullptr) {
            *topic = 0;
        }
        return GiveText({}, file);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selected) override {
        if (selected == nullptr) {
            return E_POINTER;
        }
        // VT_EMPTY with S_FALSE means nothing is selected.
        selected->vt = VT_EMPTY;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    // Starts at 1: the code that creates the object holds the first reference and either passes it
    // on or releases it.
    ULONG references_ = 1;
};

// Passes the caller's reference on without AddRef, so the object's first reference becomes the
// client's.
HRESULT GiveObject(IAccessible* object, VARIANT* out) {
    out->vt = VT_DISPATCH;
    out->pdispVal = object;
    return S_OK;
}

// An object over a window of its own: Windows' standard object of the window places it, links
// it to the objects around it and finds what lies at a point; the model says the rest.
class StandardBased : public AccessibleBase {
public:
    // The standard object is null when oleacc is missing or creation failed. The forwarding
    // members need it, so the creators check Valid and release the object otherwise.
    explicit StandardBased(HWND window) : window_(window), standard_(StandardObject(window)) {}
    ~StandardBased() override {
        if (standard_ != nullptr) {
            standard_->Release();
        }
    }

    bool Valid() const { return standard_ != nullptr; }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        // Parent, location, navigation and hit testing come straight from Windows' standard object
        // of the window.
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* found) override {
        return standard_->accHitTest(x, y, found);
    }

protected:
    HWND window_;
    IAccessible* standard_;
};

// The form's client area. Windows' standard object of the window places it and links it to
// the window object around it; the model says the rest.
class FormObject : public StandardBased {
public:
    using StandardBased::StandardBased;

    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        // The face is looked up anew on each call, so a form unregistered after the object was
        // handed out reads as disconnected.
        const TControl* form = FaceOf(window_);
        if (count == nullptr || form == nullptr) {
            return count == nullptr ? E_POINTER : CO_E_OBJNOTCONNECTED;
        }
        *count = static_cast<long>(ControlsOf(*form).size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        const TControl* form = FaceOf(window_);
        if (!IsSelf(child) || form == nullptr) {
            return E_INVALIDARG;
        }
        // Only the form itself has a name here; its children are reached as objects through
        // get_accChild.
        return GiveText(AccessibleInfo(*form).Name, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR* value) override {
        return GiveText({}, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        const TControl* form = FaceOf(window_);
        if (!IsSelf(child) || form == nullptr) {
            return E_INVALIDARG;
        }
        return GiveText(AccessibleInfo(*form).Description, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!IsSelf(child) || role == nullptr) {
            return E_INVALIDARG;
        }
        role->vt = VT_I4;
        role->lVal = SystemRole(TAccessibleRole::Window);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        // Window states such as visible and focused come from the standard object.
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* key) override {
        return GiveText({}, key);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR* action) override {
        return GiveText({}, action);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
};

// A painted control of the form (a label, picture, picture button, panel or the gradient),
// read from its face; a message panel's lines are its simple children 1 and 2.
class PaintedObject : public AccessibleBase {
public:
    PaintedObject(HWND form, LONG id) : form_(form), id_(id) {}

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        if (parent == nullptr) {
            return E_POINTER;
        }
        // A new form object on each call; the caller gets its only reference.
        auto* form = new FormObject(form_); // owned by its references
        // Without a standard object for the form window, no parent is reported.
        if (!form->Valid()) {
            form->Release();
            *parent = nullptr;
            return S_FALSE;
        }
        *parent = form;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        const TControl* face = Face();
        if (count == nullptr || face == nullptr) {
            return count == nullptr ? E_POINTER : CO_E_OBJNOTCONNECTED;
        }
        *count = static_cast<long>(AccessibleInfo(*face).Lines.size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch** out) override {
        if (out == nullptr) {
            return E_POINTER;
        }
        *out = nullptr;
        return S_FALSE; // the lines are simple children
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        const TAccessibleInfo* info = Info();
        if (info == nullptr || !Known(child)) {
            return E_INVALIDARG;
        }
        if (IsSelf(child)) {
            return GiveText(info->Name, name);
        }
        // Known has already limited lVal to 0 up to the number of lines, and 0 is taken above, so
        // child n reads line n-1.
        return GiveText(info->Lines[static_cast<std::size_t>(child.lVal - 1)], name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR* value) override {
        return GiveText({}, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        const TAccessibleInfo* info = Info();
        if (info == nullptr || !Known(child)) {
            return E_INVALIDARG;
        }
        // Lines have no description; only the control itself does.
        return GiveText(IsSelf(child) ? info->Description : std::string(), description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        const TAccessibleInfo* info = Info();
        if (info == nullptr || !Known(child) || role == nullptr) {
            return E_INVALIDARG;
        }
        role->vt = VT_I4;
        // A line is always static text, whatever the panel's role.
        role->lVal = SystemRole(IsSelf(child) ? info->Role : TAccessibleRole::StaticText);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        const TAccessibleInfo* info = Info();
        const TControl* face = Face();
        if (info == nullptr || !Known(child) || state == nullptr) {
            return E_INVALIDARG;
        }
        LONG flags = 0;
        // Visibility takes the parents into account as well as the control.
        if (!Showing(*face)) {
            flags |= STATE_SYSTEM_INVISIBLE;
        }
        if (!face->Enabled()) {
            flags |= STATE_SYSTEM_UNAVAILABLE;
        }
        // Lines, static texts and notifications are read-only text.
        const bool text = !IsSelf(child) || info->Role == TAccessibleRole::StaticText ||
                          info->Role == TAccessibleRole::Notification;
        if (text) {
            flags |= STATE_SYSTEM_READONLY;
        }
        // Focusable and focused are set together, only while LabelWithFocus names this very
        // control.
        if (IsSelf(child) && LabelWithFocus(form_) == face) {
            flags |= STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED;
        }
        if (IsSelf(child) && info->Role == TAccessibleRole::Notification) {
            flags |= STATE_SYSTEM_ALERT_MEDIUM;
        }
        state->vt = VT_I4;
        state->lVal = flags;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* key) override {
        const TAccessibleInfo* info = Info();
        if (info == nullptr || !Known(child)) {
            return E_INVALIDARG;
        }
        return GiveText(IsSelf(child) ? info->PressKey : std::string(), key);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        if (focus == nullptr) {
            return E_POINTER;
        }
        const TControl* face = Face();
        // Reports self when this control holds the label focus; otherwise VT_EMPTY with S_FALSE.
        focus->vt = face != nullptr && LabelWithFocus(form_) == face ? VT_I4 : VT_EMPTY;
        focus->lVal = CHILDID_SELF;
        return focus->vt == VT_EMPTY ? S_FALSE : S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        const TAccessibleInfo* info = Info();
        if (info == nullptr || !Known(child)) {
            return E_INVALIDARG;
        }
        const bool press = IsSelf(child) && info->Role == TAccessibleRole::PushButton;
        // Only a push button names a default action; everything else answers an empty text with
        // S_FALSE.
        return GiveText(press ? "Drücken" : "", action);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        // Only a speed button can be pressed; other painted controls and the lines have no action.
        auto* button = dynamic_cast<TSpeedButton*>(Face());
        if (button == nullptr || !IsSelf(child)) {
            return DISP_E_MEMBERNOTFOUND;
        }
        button->Click(); // reports its own errors
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        const TControl* face = Face();
        if (face == nullptr || Info() == nullptr || !Known(child) || left == nullptr ||
            top == nullptr || width == nullptr || height == nullptr) {
            return E_INVALIDARG;
        }
        // Face coordinates are relative to the parent. Each parent's offset is added, up to but
        // not including the form, then the point is turned into screen coordinates from the form's
        // client area. Example: a control at 5,5 in a panel at 100,40 is at 105,45 in the client
        // area. A line reports the whole control's rectangle.
        POINT corner{face->Left(), face->Top()};
        for (const TControl* holder = face->Parent();
             holder != nullptr && holder->Parent() != nullptr; holder = holder->Parent()) {
            corner.x += holder->Left();
            corner.y += holder->Top();
        }
        ::ClientToScreen(form_, &corner);
        *left = corner.x;
        *top = corner.y;
        *width = face->Width();
        *height = face->Height();
        return S_OK;
    }
    // Painted objects offer no navigation.
    HRESULT STDMETHODCALLTYPE accNavigate(long, VARIANT, VARIANT* end) override {
        if (end != nullptr) {
            end->vt = VT_EMPTY;
        }
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* found) override {
        long left = 0, top = 0, width = 0, height = 0;
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        // Hit testing reuses accLocation's screen rectangle; points on the right and bottom edges
        // are outside.
        if (found == nullptr || FAILED(accLocation(&left, &top, &width, &height, self))) {
            return E_INVALIDARG;
        }
        const bool inside = x >= left && x < left + width && y >= top && y < top + height;
        found->vt = inside ? VT_I4 : VT_EMPTY;
        found->lVal = CHILDID_SELF;
        return inside ? S_OK : S_FALSE;
    }

private:
    // Resolved anew on every call from the registered form and the id's place in ControlsOf. An id
    // out of range, or an unregistered form, gives null.
    TControl* Face() const {
        const TControl* form = FaceOf(form_);
        if (form == nullptr) {
            return nullptr;
        }
        const auto controls = ControlsOf(*form);
        return id_ >= 1 && static_cast<std::size_t>(id_) <= controls.size()
                   ? controls[static_cast<std::size_t>(id_ - 1)]
                   : nullptr;
    }
    // The model as it is now, kept for one call.
    const TAccessibleInfo* Info() {
        const TControl* face = Face();
        if (face == nullptr) {
            return nullptr;
        }
        // The copy is stored so that the returned pointer stays valid for this call. Known reads
        // info_, so every method calls Info before Known.
        info_ = AccessibleInfo(*face);
        return &info_;
    }
    // Accepts self (0) and 1 up to the number of lines, as read by the last Info call.
    bool Known(const VARIANT& child) const {
        return child.vt == VT_I4 && child.lVal >= 0 &&
               static_cast<std::size_t>(child.lVal) <= info_.Lines.size();
    }

    HWND form_;
    LONG id_;
    TAccessibleInfo info_;
};

// A native control (answer box, button, check box): Windows' standard object of its window
// places it, gives the focus and presses it; the model says the rest.
class NativeObject : public StandardBased {
public:
    using StandardBased::StandardBased;

    // Native controls are leaves with no children.
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        if (count == nullptr) {
            return E_POINTER;
        }
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch** out) override {
        if (out == nullptr) {
            return E_POINTER;
        }
        *out = nullptr;
        return E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        const TControl* face = FaceOf(window_);
        if (face == nullptr || !IsSelf(child)) {
            return E_INVALIDARG;
        }
        return GiveText(AccessibleInfo(*face).Name, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        const TControl* face = FaceOf(window_);
        if (face == nullptr || !IsSelf(child)) {
            return E_INVALIDARG;
        }
        // Only a TEdit has a value: its present text.
        const auto* edit = dynamic_cast<const TEdit*>(face);
        return GiveText(edit != nullptr ? edit->Text() : std::string(), value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        const TControl* face = FaceOf(window_);
        if (face == nullptr || !IsSelf(child)) {
            return E_INVALIDARG;
        }
        return GiveText(AccessibleInfo(*face).Description, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        const TControl* face = FaceOf(window_);
        if (face == nullptr || !IsSelf(child) || role == nullptr) {
            return E_INVALIDARG;
        }
        role->vt = VT_I4;
        role->lVal = SystemRole(AccessibleInfo(*face).Role);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        const TControl* face = FaceOf(window_);
        if (face == nullptr || !IsSelf(child) || state == nullptr) {
            return E_INVALIDARG;
        }
        LONG flags = 0;
        // The state is built here from the window and the face rather than forwarded, so a check
        // box's checked state comes from its face.
        if (!::IsWindowVisible(window_)) {
            flags |= STATE_SYSTEM_INVISIBLE;
        }
        if (!::IsWindowEnabled(window_)) {
            flags |= STATE_SYSTEM_UNAVAILABLE;
        } else {
            // Every enabled native control claims to be focusable; a disabled one claims to be
            // unavailable instead.
            flags |= STATE_SYSTEM_FOCUSABLE;
        }
        if (::GetFocus() == window_) {
            flags |= STATE_SYSTEM_FOCUSED;
        }
        if (const auto* box = dynamic_cast<const TCheckBox*>(face); box && box->Checked()) {
            flags |= STATE_SYSTEM_CHECKED;
        }
        state->vt = VT_I4;
        state->lVal = flags;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* key) override {
        const TControl* face = FaceOf(window_);
        if (face == nullptr || !IsSelf(child)) {
            return E_INVALIDARG;
        }
        return GiveText(AccessibleInfo(*face).PressKey, key);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        // The focus and the default action come from the standard object.
        return standard_->get_accFocus(focus);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
};

} // namespace

IAccessible* NewNativeObject(HWND window) {
    // Starts with one reference. It goes to the caller, or it is released here, freeing the
    // object, when there is no standard object.
    auto* object = new NativeObject(window); // owned by its references
    if (!object->Valid()) {
        object->Release();
        return nullptr;
    }
    return object;
}

IAccessible* NewFormObject(HWND form) {
    auto* object = new FormObject(form); // owned by its references
    if (!object->Valid()) {
        object->Release();
        return nullptr;
    }
    return object;
}

// Never null: a painted object needs no standard object and checks its face on each call.
IAccessible* NewPaintedObject(HWND form, LONG id) {
    return new PaintedObject(form, id); // owned by its references
}

namespace {

IAccessible* ObjectOf(HWND form, const TControl& control, LONG id) {
    // A control with its own registered window answers as a native object, and the id is then
    // unused; a null from NewNativeObject makes get_accChild answer E_FAIL.
    if (HWND window = control.Windowed() ? WindowOf(control) : nullptr) {
        return NewNativeObject(window);
    }
    return new PaintedObject(form, id); // owned by its references
}

HRESULT STDMETHODCALLTYPE FormObject::get_accChild(VARIANT child, IDispatch** out) {
    if (out == nullptr) {
        return E_POINTER;
    }
    *out = nullptr;
    const TControl* form = FaceOf(window_);
    if (form == nullptr || child.vt != VT_I4) {
        return E_INVALIDARG;
    }
    const auto controls = ControlsOf(*form);
    // 0 (self) and ids past the list are refused: this member hands out the children, not the form
    // object itself.
    if (child.lVal < 1 || static_cast<std::size_t>(child.lVal) > controls.size()) {
        return E_INVALIDARG;
    }
    *out = ObjectOf(window_, *controls[static_cast<std::size_t>(child.lVal - 1)], child.lVal);
    return *out != nullptr ? S_OK : E_FAIL;
}

HRESULT STDMETHODCALLTYPE FormObject::get_accFocus(VARIANT* focus) {
    if (focus == nullptr) {
        return E_POINTER;
    }
    focus->vt = VT_EMPTY;
    const TControl* form = FaceOf(window_);
    if (form == nullptr) {
        return CO_E_OBJNOTCONNECTED;
    }
    // A focused label comes before the system focus, which is then on the form window itself.
    if (const TControl* label = LabelWithFocus(window_)) {
        // A new painted object with the label's present id, holding the caller's one reference.
        return GiveObject(new PaintedObject(window_, ObjectIdOf(*label)), focus);
    }
    HWND focused = ::GetFocus();
    // The form window holding the focus with no label focused reports the form as self.
    if (focused == window_) {
        focus->vt = VT_I4;
        focus->lVal = CHILDID_SELF;
        return S_OK;
    }
    // Only a registered child window of this form is reported; any other focus answers S_FALSE
    // with VT_EMPTY.
    if (focused != nullptr && ::IsChild(window_, focused) && FaceOf(focused) != nullptr) {
        if (IAccessible* object = NewNativeObject(focused)) {
            return GiveObject(object, focus);
        }
    }
    return S_FALSE;
}

} // namespace
