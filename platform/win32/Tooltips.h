#pragma once

#include "platform/win32/WinApi.h"

#include <commctrl.h>

#include <string>

// The hints of one window: a TOOLTIPS_CLASS window that shows a control's hint while the
// mouse rests on it. A windowed control is a tool by its window; a graphic control by an
// area of its parent's client, which follows the control when it moves or hides.
class Tooltips {
public:
    explicit Tooltips(HWND owner);
    ~Tooltips();
    Tooltips(const Tooltips&) = delete;
    Tooltips& operator=(const Tooltips&) = delete;

    // An empty text removes the tool.
    void SetWindowTip(HWND control, const std::string& text);
    void SetAreaTip(HWND parent, UINT_PTR id, const RECT& area, const std::string& text);
    void MoveAreaTip(HWND parent, UINT_PTR id, const RECT& area);

private:
    void Set(TTTOOLINFOA& tool, const std::string& text);

    HWND window_ = nullptr;
};
