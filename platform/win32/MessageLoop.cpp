#include "platform/win32/MessageLoop.h"

#include "platform/win32/ErrorBox.h"
#include "platform/win32/FormWindow.h"

namespace {

bool ready = false;

bool IsPushButton(HWND window) {
    wchar_t className[16] = {};
    if (window == nullptr || ::GetClassNameW(window, className, 16) == 0 ||
        ::lstrcmpiW(className, L"BUTTON") != 0) {
        return false;
    }
    const LONG_PTR kind = ::GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK;
    return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON;
}

// No button is the window's default, so Enter clicks the focused push button only.
bool ClickFocusedButton(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN ||
        !IsPushButton(message.hwnd)) {
        return false;
    }
    ::SendMessageW(message.hwnd, BM_CLICK, 0, 0);
    return true;
}

// The letter after the "&" of a caption (0 without one), as the dialog manager reads it.
wchar_t AcceleratorOf(HWND window) {
    wchar_t caption[128] = {};
    ::GetWindowTextW(window, caption, 128);
    for (const wchar_t* at = caption; *at != L'\0'; ++at) {
        if (at[0] == L'&' && at[1] != L'\0') {
            if (at[1] != L'&') {
                return at[1];
            }
            ++at; // "&&" is a plain "&"
        }
    }
    return L'\0';
}

wchar_t Upper(wchar_t letter) {
    wchar_t text[2] = {letter, L'\0'};
    ::CharUpperBuffW(text, 1);
    return text[0];
}

struct AcceleratorSearch {
    wchar_t Key;
    HWND Found;
};

BOOL CALLBACK FindAccelerator(HWND window, LPARAM search) {
    auto* wanted = reinterpret_cast<AcceleratorSearch*>(search);
    const wchar_t key = AcceleratorOf(window);
    if (key != L'\0' && Upper(key) == Upper(wanted->Key) && IsPushButton(window) &&
        ::IsWindowVisible(window) && ::IsWindowEnabled(window)) {
        wanted->Found = window;
        return FALSE;
    }
    return TRUE;
}

// Alt with a button's accelerator letter clicks the button without moving the focus there
// (the dialog manager would focus it first).
bool ClickAccelerator(const MSG& message) {
    if (message.message != WM_SYSCHAR || message.hwnd == nullptr) {
        return false;
    }
    AcceleratorSearch search{static_cast<wchar_t>(message.wParam & 0xFFFF), nullptr};
    ::EnumChildWindows(::GetAncestor(message.hwnd, GA_ROOT), FindAccelerator,
                       reinterpret_cast<LPARAM>(&search));
    if (search.Found == nullptr) {
        return false;
    }
    ::SendMessageW(::GetParent(search.Found), WM_COMMAND,
                   MAKEWPARAM(::GetDlgCtrlID(search.Found), BN_CLICKED),
                   reinterpret_cast<LPARAM>(search.Found));
    return true;
}

// What a key or a click changed is painted before the next message is taken, so that whoever
// reads the window afterwards (a screen reader, a test driver) finds texts and pixels agree.
void RepaintAfterInput(const MSG& message, HWND top) {
    const bool input = (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) ||
                       (message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST);
    if (input && top != nullptr && ::IsWindow(top)) {
        ::RedrawWindow(top, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

} // namespace

bool MessageLoopReady() {
    return ready;
}

void SetMessageLoopReady() {
    ready = true;
}

int RunMessageLoop(const std::function<void()>& afterStart) {
    // The time between the first moment without messages and `afterStart`, so that the
    // work it does comes after the window is up.
    constexpr UINT AfterStartDelay = 100;
    MSG message;
    bool waiting = static_cast<bool>(afterStart);
    UINT_PTR timer = 0;
    for (;;) {
        if (waiting && timer == 0 && !::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
            timer = ::SetTimer(nullptr, 0, AfterStartDelay, nullptr);
            if (timer == 0) {
                waiting = false;
                RunGuarded(afterStart);
            }
        }
        if (::GetMessageW(&message, nullptr, 0, 0) <= 0) {
            break;
        }
        if (waiting && timer != 0 && message.hwnd == nullptr && message.message == WM_TIMER &&
            message.wParam == timer) {
            ::KillTimer(nullptr, timer);
            waiting = false;
            RunGuarded(afterStart);
            continue;
        }
        const bool taken =
            DispatchShortcut(message) || ClickFocusedButton(message) || ClickAccelerator(message);
        HWND top = message.hwnd != nullptr ? ::GetAncestor(message.hwnd, GA_ROOT) : nullptr;
        if (!taken && (top == nullptr || !::IsDialogMessageW(top, &message))) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        RepaintAfterInput(message, top);
    }
    return static_cast<int>(message.wParam);
}
