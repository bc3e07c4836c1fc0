/*
 * Registers the form's window class and runs its window procedure. WindowProc ties each window to
 * its FormWindow through GWLP_USERDATA and passes messages to OnMessage. OnMessage offers each
 * message to the graphic layer first, then handles paint, activation, DPI changes and destruction
 * itself. Focus is remembered across deactivation and restored on activation. DispatchShortcut is
 * called from the message loop to turn key presses into the form's shortcuts.
 */
#include "platform/win32/FormWindow.h"

#include "platform/win32/Accessibility.h"
#include "platform/win32/Bevels.h"
#include "platform/win32/Dpi.h"
#include "platform/win32/ProgramIcon.h"
#include "platform/win32/WindowText.h"
#include "platform/win32/WindowedPeer.h"

#include <utility>

namespace {

// DispatchShortcut reads class names into a 16-character buffer, so this name must stay shorter
// than that.
constexpr const wchar_t* ClassName = L"ZahlorinForm";
// SetClientSize adjusts for this same style, so the two must agree; WS_CLIPCHILDREN keeps the
// form's paint off its windowed controls.
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD ExStyle = WS_EX_CONTROLPARENT;

// The saved control may since have been destroyed, hidden or disabled.
bool CanTakeFocus(HWND window) {
    return window != nullptr && ::IsWindow(window) && ::IsWindowVisible(window) &&
           ::IsWindowEnabled(window);
}

} // namespace

FormWindow::FormWindow() : color_(::GetSysColor(COLOR_BTNFACE)) {
    // The class is registered once per process, on the first form made.
    static const ATOM registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.hIcon = ProgramIcon(false);
        windowClass.hIconSm = ProgramIcon(true);
        windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
        windowClass.lpszClassName = ClassName;
        return ::RegisterClassExW(&windowClass);
    }();
    (void)registered;
    // `this` goes in as the creation parameter so WM_NCCREATE can link the window before
    // CreateWindowExW returns.
    window_ = ::CreateWindowExW(ExStyle, ClassName, L"", Style, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                ::GetModuleHandleW(nullptr), this);
    graphics_.SetOwner(window_);
    dpi_ = DpiOf(window_);
}

FormWindow::~FormWindow() {
    if (window_ != nullptr) {
        // Clearing GWLP_USERDATA first sends WM_DESTROY and WM_NCDESTROY to DefWindowProcW, so
        // OnDestroy does not run when the object itself is destroyed.
        HWND window = window_;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        window_ = nullptr;
        ::DestroyWindow(window);
    }
}

void FormWindow::SetClientSize(int width, int height) {
    // Design size scaled, then frame added: a width of 400 at 144 DPI gives a 600-pixel client
    // area.
    RECT frame{0, 0, Scaled(width, dpi_), Scaled(height, dpi_)};
    AdjustWindowRectForDpi(frame, Style, ExStyle, dpi_);
    ::SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::SetColor(COLORREF color) {
    color_ = color;
    InvalidateShown(window_);
}

void FormWindow::Show(bool centre) {
    // Only the first show centres; later shows keep wherever the window was moved.
    if (!shown_ && centre) {
        RECT work{};
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
        RECT frame{};
        ::GetWindowRect(window_, &frame);
        const int width = frame.right - frame.left;
        const int height = frame.bottom - frame.top;
        ::SetWindowPos(window_, nullptr, work.left + (work.right - work.left - width) / 2,
                       work.top + (work.bottom - work.top - height) / 2, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    shown_ = true;
    ::ShowWindow(window_, SW_SHOWNORMAL);
    ::UpdateWindow(window_);
}

void FormWindow::Close() {
    ::PostMessageW(window_, WM_CLOSE, 0, 0);
}

void FormWindow::AddShortcut(UINT virtualKey, bool control, std::function<void()> action) {
    shortcuts_.push_back({virtualKey, control, std::move(action)});
}

LRESULT CALLBACK FormWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages before WM_NCCREATE find no pointer and go to DefWindowProcW.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* form = static_cast<FormWindow*>(create->lpCreateParams);
        form->window_ = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<FormWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    // A window whose pointer is cleared or stale is left to the default procedure.
    if (form == nullptr || form->window_ != window) {
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
    return form->OnMessage(message, wParam, lParam);
}

LRESULT FormWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT handled = 0;
    // When PassToControls returns true, `handled` is the message's result.
    if (PassToControls(graphics_, message, wParam, lParam, handled)) {
        return handled;
    }
    switch (message) {
    case WM_ERASEBKGND:
        // Returning 1 tells Windows the background is done, so it is not filled before the paint.
        return 1; // the paint covers everything
    case AccessibleFocusMessage:
        TellLabelFocus(window_);
        return 0;
    case WM_GETOBJECT:
        if (AnswerGetObject(window_, wParam, lParam, handled)) {
            return handled;
        }
        break;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ACTIVATE:
        OnActivate(LOWORD(wParam) != WA_INACTIVE);
        return 0;
    case WmDpiChanged:
        OnDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_DESTROY:
        if (OnDestroy) {
            OnDestroy();
        }
        return 0;
    case WM_NCDESTROY: {
        // window_ is cleared first, so the destructor later finds nothing to destroy.
        HWND window = std::exchange(window_, nullptr);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        graphics_.SetOwner(nullptr);
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
    default:
        break;
    }
    return ::DefWindowProcW(window_, message, wParam, lParam);
}

void FormWindow::OnPaint() {
    PaintWithControls(window_, graphics_, [this](HDC dc, const RECT&, const RECT& exposed) {
        FillSolid(dc, exposed, color_);
    });
}

// The suggested rectangle keeps the window where the user moved it, at the new scale.
void FormWindow::OnDpi(int dpi, const RECT& suggested) {
    if (dpi <= 0) {
        return;
    }
    dpi_ = dpi;
    ::SetWindowPos(window_, nullptr, suggested.left, suggested.top,
                   suggested.right - suggested.left, suggested.bottom - suggested.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    // Runs after SetWindowPos, so the controls lay out inside the window's new size.
    if (OnDpiChanged) {
        OnDpiChanged();
    }
    InvalidateShown(window_);
}

void FormWindow::Focus(HWND control) {
    if (::IsWindowVisible(window_)) {
        ::SetFocus(control);
    } else {
        // The saved control gets the focus on the window's first activation in OnActivate.
        savedFocus_ = control;
    }
}

// Like a dialog, the window gives the focus back to the control that had it when the window
// was last active, and at first to the first control that can take it.
void FormWindow::OnActivate(bool active) {
    if (!active) {
        HWND focus = ::GetFocus();
        // Only a control inside this window is kept; focus in another window is not restored here.
        savedFocus_ = focus != nullptr && ::IsChild(window_, focus) ? focus : nullptr;
        return;
    }
    // A minimized window gives no control the focus.
    if (::IsIconic(window_)) {
        return;
    }
    HWND target = CanTakeFocus(savedFocus_) ? savedFocus_ : nullptr;
    // Only the first activation picks the first tab stop; later, a saved control that can no
    // longer take the focus leaves it on the window itself.
    if (target == nullptr && !focusedBefore_) {
        target = ::GetNextDlgTabItem(window_, nullptr, FALSE);
    }
    focusedBefore_ = true;
    ::SetFocus(target != nullptr ? target : window_);
}

bool DispatchShortcut(const MSG& message) {
    if (message.message != WM_KEYDOWN) {
        return false;
    }
    HWND top = ::GetAncestor(message.hwnd, GA_ROOT);
    auto* form = top != nullptr
                     ? reinterpret_cast<FormWindow*>(::GetWindowLongPtrW(top, GWLP_USERDATA))
                     : nullptr;
    // The pointer is used only after the class name shows the window is a FormWindow.
    wchar_t className[16] = {};
    if (form == nullptr || ::GetClassNameW(top, className, 16) == 0 ||
        ::lstrcmpW(className, ClassName) != 0) {
        return false;
    }
    // GetKeyState's high bit, and so a negative value, means the key is down.
    const bool control = ::GetKeyState(VK_CONTROL) < 0;
    const bool alt = ::GetKeyState(VK_MENU) < 0;
    for (const FormWindow::Shortcut& shortcut : form->shortcuts_) {
        // The Ctrl state must match exactly and Alt must be up: a shortcut for F2 does not fire on
        // Ctrl+F2 or Alt+F2.
        if (shortcut.VirtualKey == message.wParam && shortcut.Control == control && !alt) {
            shortcut.Action(); // a picture button's click, which reports its own errors
            return true;
        }
    }
    return false;
}
