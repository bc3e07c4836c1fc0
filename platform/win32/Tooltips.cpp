#include "platform/win32/Tooltips.h"

#include "platform/win32/AnsiText.h"

#include <commctrl.h>

namespace {

TTTOOLINFOA ToolInfo(HWND parent, UINT_PTR id, UINT flags) {
    TTTOOLINFOA tool{};
    // The size that every version of the common controls takes.
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.uFlags = flags | TTF_SUBCLASS;
    tool.hwnd = parent;
    tool.uId = id;
    return tool;
}

} // namespace

Tooltips::Tooltips(HWND owner) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    window_ = ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                                WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                                ::GetModuleHandleA(nullptr), nullptr);
}

Tooltips::~Tooltips() {
    if (window_ != nullptr && ::IsWindow(window_)) {
        ::DestroyWindow(window_);
    }
}

void Tooltips::Set(TTTOOLINFOA& tool, const std::string& text) {
    if (window_ == nullptr) {
        return;
    }
    ::SendMessageA(window_, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    if (text.empty()) {
        return;
    }
    // The tooltip keeps its own copy of the text.
    std::string ansi = ToAnsi(text);
    tool.lpszText = ansi.data();
    ::SendMessageA(window_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void Tooltips::SetWindowTip(HWND control, const std::string& text) {
    TTTOOLINFOA tool =
        ToolInfo(::GetParent(control), reinterpret_cast<UINT_PTR>(control), TTF_IDISHWND);
    Set(tool, text);
}

void Tooltips::SetAreaTip(HWND parent, UINT_PTR id, const RECT& area, const std::string& text) {
    TTTOOLINFOA tool = ToolInfo(parent, id, 0);
    tool.rect = area;
    Set(tool, text);
}

void Tooltips::MoveAreaTip(HWND parent, UINT_PTR id, const RECT& area) {
    if (window_ == nullptr) {
        return;
    }
    TTTOOLINFOA tool = ToolInfo(parent, id, 0);
    tool.rect = area;
    ::SendMessageA(window_, TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&tool));
}
