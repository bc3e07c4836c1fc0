/*
 * Keeps every hint in a list keyed by parent window and id. Once Start has made the tooltip
 * window, the list is mirrored to it. Set and MoveAreaTip change the list first, and they send the
 * matching tooltip message only when the window exists. Start replays the whole list into the new
 * window.
 */
#include "platform/win32/Tooltips.h"

#include "platform/win32/SystemLibrary.h"
#include "platform/win32/WideText.h"

#include <commctrl.h>

#include <algorithm>

Tooltips::~Tooltips() {
    if (window_ != nullptr && ::IsWindow(window_)) {
        ::DestroyWindow(window_);
    }
}

Tooltips::Tool* Tooltips::Find(HWND parent, UINT_PTR id) {
    // A linear search: a tool matches only when both its parent and its id are equal.
    auto found = std::find_if(tools_.begin(), tools_.end(), [&](const Tool& tool) {
        return tool.Parent == parent && tool.Id == id;
    });
    return found != tools_.end() ? &*found : nullptr;
}

void Tooltips::Send(UINT message, const Tool& tool) {
    TTTOOLINFOW info{};
    // The size that every version of the common controls takes.
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.uFlags = TTF_SUBCLASS | (tool.ByWindow ? TTF_IDISHWND : 0);
    info.hwnd = tool.Parent;
    info.uId = tool.Id;
    info.rect = tool.Area;
    // The tooltip keeps its own copy of the text.
    std::wstring text = ToWide(tool.Text);
    // The pointer is valid only while the send runs, because the local string ends when Send
    // returns.
    info.lpszText = text.data();
    ::SendMessageW(window_, message, 0, reinterpret_cast<LPARAM>(&info));
}

void Tooltips::Set(const Tool& tool) {
    Tool* known = Find(tool.Parent, tool.Id);
    if (known != nullptr && window_ != nullptr) {
        // The old tool leaves the window with its old values before the new one is added. This way
        // the window never holds both at once.
        Send(TTM_DELTOOLW, *known);
    }
    if (tool.Text.empty()) {
        if (known != nullptr) {
            // The pointer's offset from the vector's data gives the index to erase.
            tools_.erase(tools_.begin() + (known - tools_.data()));
        }
        return;
    }
    if (known != nullptr) {
        *known = tool;
    } else {
        tools_.push_back(tool);
    }
    if (window_ != nullptr) {
        Send(TTM_ADDTOOLW, tool);
    }
}

void Tooltips::SetWindowTip(HWND control, const std::string& text) {
    // A windowed tool's id is its own handle and its parent is that window's parent, as
    // TTF_IDISHWND expects.
    Set({::GetParent(control), reinterpret_cast<UINT_PTR>(control), true, {}, text});
}

void Tooltips::SetAreaTip(HWND parent, UINT_PTR id, const RECT& area, const std::string& text) {
    Set({parent, id, false, area, text});
}

void Tooltips::MoveAreaTip(HWND parent, UINT_PTR id, const RECT& area) {
    Tool* known = Find(parent, id);
    // Only a known area tip moves; an unknown parent and id pair is ignored.
    if (known == nullptr) {
        return;
    }
    known->Area = area;
    if (window_ != nullptr) {
        Send(TTM_NEWTOOLRECTW, *known);
    }
}

void Tooltips::Start() {
    // A second call does nothing once the window exists, and a null owner means no window is made.
    if (window_ != nullptr || owner_ == nullptr) {
        return;
    }
    auto* initialize =
        SystemFunction<decltype(::InitCommonControlsEx)>("comctl32.dll", "InitCommonControlsEx");
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    // If the function or its setup fails, the window stays null. Hints keep collecting in the
    // list, and a later Start tries again.
    if (initialize == nullptr || !initialize(&controls)) {
        return;
    }
    window_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner_, nullptr,
                                ::GetModuleHandleW(nullptr), nullptr);
    if (window_ == nullptr) {
        return;
    }
    for (const Tool& tool : tools_) {
        Send(TTM_ADDTOOLW, tool);
    }
}
