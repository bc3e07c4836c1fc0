#pragma once

#include "platform/win32/WinApi.h"

#include <ole2.h>
#include <oleacc.h>

#include <vector>

class TControl;

// The MSAA objects of the program (see Accessibility.h) and what they read: the faces behind
// the windows, the form's children in their order, the label that has the focus as screen
// readers see it.

// The face that `window` stands for (a form's or a native control's), or none (null).
void SetFaceOf(HWND window, TControl* face);
TControl* FaceOf(HWND window);
HWND WindowOf(const TControl& control);

// The form the control lies in (the control itself for a form).
const TControl& FormOf(const TControl& control);
// The form's children: its controls in the faces' order, each panel followed by its own, a
// label that is a control's caption just before that control.
std::vector<TControl*> ControlsOf(const TControl& form);
// The control's place among its form's children, counted from 1: its object id in the form's
// window. 0 for none.
LONG ObjectIdOf(const TControl& control);
// The control and every control around it are visible.
bool Showing(const TControl& control);

// The label that took the focus as screen readers see it, and that label while it still has
// it: the form's window has the system's focus and the label is uncovered.
void SetFocusedLabel(const TControl* label);
const TControl* FocusedLabel();
const TControl* LabelWithFocus(HWND form);

// COM is ready on this thread (ole32 loaded, the apartment entered).
bool ComReady();

// The answer to WM_GETOBJECT that hands `object` to the screen reader (LresultFromObject);
// false when oleacc is missing.
bool HandOver(IAccessible* object, WPARAM wParam, LRESULT& result);

// New objects, each with one reference for the caller; null when Windows' standard object
// they build on cannot be made.
IAccessible* NewFormObject(HWND form);
IAccessible* NewPaintedObject(HWND form, LONG id);
IAccessible* NewNativeObject(HWND window);
