#pragma once

#include "platform/win32/GraphicLayer.h"

#include "platform/win32/WinApi.h"

#include <functional>
#include <vector>

// The top-level window of a form: a window class of its own with a single fixed border,
// the system menu and a minimize box. It paints its background colour and its graphic
// controls into an off-screen surface and copies that to the screen, so nothing flickers;
// its windowed controls are clipped out and paint themselves.
class FormWindow {
public:
    FormWindow();
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND Handle() const { return window_; }
    GraphicLayer& Graphics() { return graphics_; }

    // Resizes the window so that its client area has this size in design pixels, at the
    // window's DPI.
    void SetClientSize(int width, int height);
    // The DPI of the monitor the window is on (Dpi.h).
    int Dpi() const { return dpi_; }
    void SetColor(COLORREF color);
    // Shows the window; the first time, with `centre`, in the middle of the work area.
    void Show(bool centre);
    void Close();
    // Gives the focus to a control of the window, or to the window itself. While the window is
    // hidden the control gets it when the window is first activated, as on the classic
    // platform: taking the focus now would activate the hidden window, and showing it would
    // activate it again.
    void Focus(HWND control);

    // A key that runs `action` wherever the focus is in the window, without typing anything:
    // a virtual key such as VK_F2, with or without Ctrl.
    void AddShortcut(UINT virtualKey, bool control, std::function<void()> action);

    // Runs when the window is destroyed, after Close or its close box.
    std::function<void()> OnDestroy;
    // Runs when the window has moved to a monitor of another DPI and taken the rectangle
    // Windows suggested for it: its controls lay themselves out again.
    std::function<void()> OnDpiChanged;

private:
    // The window procedure of the class: from WM_NCCREATE on the window carries its
    // FormWindow (GWLP_USERDATA, window_ set) and every message goes to OnMessage, until the
    // FormWindow lets go of the window by clearing GWLP_USERDATA.
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void OnPaint();
    void OnActivate(bool active);
    void OnDpi(int dpi, const RECT& suggested);

    HWND window_ = nullptr;
    GraphicLayer graphics_;
    COLORREF color_;
    int dpi_ = 96;
    bool shown_ = false;
    HWND savedFocus_ = nullptr;
    bool focusedBefore_ = false;

    struct Shortcut {
        UINT VirtualKey;
        bool Control;
        std::function<void()> Action;
    };
    std::vector<Shortcut> shortcuts_;

    friend bool DispatchShortcut(const MSG& message);
};

// Offers a key press to the shortcuts of the form it was typed in; true when one took it.
bool DispatchShortcut(const MSG& message);
