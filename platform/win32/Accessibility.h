#pragma once

#include "platform/TControlPeer.h"
#include "platform/win32/WinApi.h"

class TControl;

// The shared accessibility model (platform/Accessible.h) served to screen readers through
// MSAA. The form's window answers WM_GETOBJECT for its client area with an IAccessible of its
// own whose children are every control of the form, panels' controls included, in the
// order of the faces: the painted ones as objects of this program (the message panel with
// its two lines as simple children), the native ones as Windows' standard objects of their
// windows, given the model's role, name, description, state and key. A native control's
// window answers with the same wrapped object itself. Each painted control also answers
// as an object of the form's window of its own (object id: its place among the children,
// counted from 1), which the events name. oleacc, ole32 and oleaut32 are loaded when a
// screen reader first asks. The objects themselves are in AccessibleObject.h.

// The window of a form or of a native control stands for its face while both live: the
// objects a screen reader holds read the face, and fail once it is gone.
void RegisterAccessible(HWND window, TControl& face);
void UnregisterAccessible(HWND window);

// WM_GETOBJECT of a registered window: true when answered, with `result` the answer.
bool AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam, LRESULT& result);

// `what` of `control` changed: tells screen readers of a new name, description or state,
// and of labels beside it that became covered or uncovered. A label uncovered while the
// form's window itself holds the focus (the focused answer box was hidden) takes the focus
// as screen readers see it, so that they say it. Nothing is told before the form shows.
void AccessibleChanged(const TControl& control, TChange what);

// Announces the message panel's present lines, as a polite live region that changed.
void AnnounceLines(const TControl& panel);

// Posted to a form's window after a label took the focus as screen readers see it: the
// window hands it to TellLabelFocus, which tells them, if the label still has it.
inline constexpr UINT AccessibleFocusMessage = WM_APP + 0x41;
void TellLabelFocus(HWND form);

// The face is going: screen readers' objects of it stop reading it.
void ForgetAccessible(const TControl& control);
