/*
 * Makes the panel's window and paints it. The first construction registers the window class, and
 * each panel creates a child of that class whose messages reach OnMessage. Each setter stores its
 * value and calls Repaint, which invalidates only once a window exists. OnPaint passes one rect by
 * reference through the border, the two bevels, the face fill and the caption, inside
 * PaintWithControls with graphics_.
 */
#include "platform/win32/PanelWindow.h"

#include "platform/win32/AnsiText.h"
#include "platform/win32/Bevels.h"
#include "platform/win32/GdiHandle.h"
#include "platform/win32/WindowText.h"
#include "platform/win32/WindowedPeer.h"

#include <utility>

namespace {

constexpr const char* ClassName = "ZahlorinPanel";

} // namespace

PanelWindow::PanelWindow(HWND parent) : textColor_(::GetSysColor(COLOR_WINDOWTEXT)) {
    // The lambda runs only on the first construction, under the static's initialization, so the
    // class is registered once per process.
    static const ATOM registered = [] {
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = OwnedWindowProc<PanelWindow>;
        windowClass.hInstance = ::GetModuleHandleA(nullptr);
        windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
        windowClass.lpszClassName = ClassName;
        return ::RegisterClassExA(&windowClass);
    }();
    (void)registered;
    // WS_EX_CONTROLPARENT lets the dialog manager's Tab navigation reach the controls inside the
    // panel. `this` goes in as the creation parameter of OwnedWindowProc<PanelWindow>.
    window_ = ::CreateWindowExA(WS_EX_CONTROLPARENT, ClassName, "",
                                WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0,
                                0, parent, nullptr, ::GetModuleHandleA(nullptr), this);
    // The graphic layer can be bound only once the handle exists.
    graphics_.SetOwner(window_);
}

PanelWindow::~PanelWindow() {
    // IsWindow skips a handle whose window is already gone, as when the parent was destroyed first
    // and took its children with it.
    if (window_ != nullptr && ::IsWindow(window_)) {
        ::SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
        ::DestroyWindow(window_);
    }
}

// The caption is also the window's text, for whoever reads the window from outside (screen
// readers, test drivers).
void PanelWindow::SetCaption(const std::string& caption) {
    std::string ansi = ToAnsi(caption);
    // The comparison uses the converted text because caption_ is kept in code page 1252, so an
    // unchanged caption neither resets the window text nor repaints.
    if (ansi == caption_) {
        return;
    }
    caption_ = std::move(ansi);
    ::SetWindowTextA(window_, caption_.c_str());
    Repaint();
}

void PanelWindow::SetFont(HFONT font, COLORREF color) {
    font_ = font;
    textColor_ = color;
    Repaint();
}

void PanelWindow::SetBorderStyle(TBorderStyle style) {
    border_ = style;
    Repaint();
}

void PanelWindow::SetBevelOuter(TBevelCut cut) {
    outer_ = cut;
    Repaint();
}

void PanelWindow::SetBevelInner(TBevelCut cut) {
    inner_ = cut;
    Repaint();
}

void PanelWindow::SetBevelWidth(int width) {
    bevelWidth_ = width;
    Repaint();
}

void PanelWindow::Repaint() {
    // A panel whose window was never created takes property changes without painting.
    if (Handle() != nullptr) {
        InvalidateShown(Handle());
    }
}

LRESULT PanelWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT handled = 0;
    // The graphic controls get the first pick of each message; when they take one, their result is
    // returned and the panel does nothing more.
    if (PassToControls(graphics_, message, wParam, lParam, handled)) {
        return handled;
    }
    switch (message) {
    // Returning 1 skips the background erase; OnPaint fills the whole face itself, so erasing
    // first would only paint it twice.
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        OnPaint();
        return 0;
    default:
        break;
    }
    return ::DefWindowProcA(Handle(), message, wParam, lParam);
}

void PanelWindow::PaintBevel(HDC dc, RECT& rect, TBevelCut cut) const {
    // bvNone draws nothing and leaves the rect as it was.
    if (cut == bvNone) {
        return;
    }
    const COLORREF light = ::GetSysColor(COLOR_3DHILIGHT);
    const COLORREF shadow = ::GetSysColor(COLOR_3DSHADOW);
    // bvSpace is painted like a raised bevel.
    if (cut == bvLowered) {
        DrawBevel(dc, rect, shadow, light, bevelWidth_);
    } else {
        DrawBevel(dc, rect, light, shadow, bevelWidth_);
    }
}

void PanelWindow::OnPaint() {
    PaintWithControls(Handle(), graphics_, [this](HDC dc, const RECT& client, const RECT&) {
        RECT area = client;
        // Only bsSingle draws the sunken edge; any other style goes straight to the bevels.
        if (border_ == bsSingle) {
            DrawEdgeRings(dc, area, SunkenEdge());
        }
        PaintBevel(dc, area, outer_);
        PaintBevel(dc, area, inner_);
        // The face fills whatever the border and bevels left of the client area.
        FillSolid(dc, area, ::GetSysColor(COLOR_BTNFACE));
        if (!caption_.empty()) {
            // Without a font set, the stock GUI font is used. DT_NOPREFIX keeps an ampersand in
            // the caption as a literal character.
            SelectedObject font(dc, font_ != nullptr ? font_ : ::GetStockObject(DEFAULT_GUI_FONT));
            ::SetBkMode(dc, TRANSPARENT);
            ::SetTextColor(dc, textColor_);
            ::DrawTextA(dc, caption_.c_str(), static_cast<int>(caption_.size()), &area,
                        DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
    });
}
