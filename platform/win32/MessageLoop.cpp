#include "platform/win32/MessageLoop.h"

#include "platform/win32/FormWindow.h"

namespace {

bool ready = false;

bool IsPushButton(HWND window) {
    char className[16] = {};
    if (window == nullptr || ::GetClassNameA(window, className, sizeof(className)) == 0 ||
        ::lstrcmpiA(className, "BUTTON") != 0) {
        return false;
    }
    const LONG_PTR kind = ::GetWindowLongPtrA(window, GWL_STYLE) & BS_TYPEMASK;
    return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON;
}

// No button is the window's default, so Enter clicks the focused push button only.
bool ClickFocusedButton(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN ||
        !IsPushButton(message.hwnd)) {
        return false;
    }
    ::SendMessageA(message.hwnd, BM_CLICK, 0, 0);
    return true;
}

} // namespace

bool MessageLoopReady() {
    return ready;
}

void SetMessageLoopReady() {
    ready = true;
}

int RunMessageLoop() {
    MSG message;
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (DispatchShortcut(message) || ClickFocusedButton(message)) {
            continue;
        }
        HWND top = message.hwnd != nullptr ? ::GetAncestor(message.hwnd, GA_ROOT) : nullptr;
        if (top != nullptr && ::IsDialogMessageA(top, &message)) {
            continue;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
