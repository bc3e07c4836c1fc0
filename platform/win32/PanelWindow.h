#pragma once

#include "platform/PanelBevel.h"
#include "platform/win32/GraphicLayer.h"

#include "platform/win32/WinApi.h"

#include <string>

// A panel: a child window of its own class that paints, from the outside in, its border, the
// outer bevel, the inner bevel, its face and the caption centred both ways, and then its
// graphic controls, all off-screen first. It never takes the focus, but the Tab key walks
// through the controls inside it.
class PanelWindow {
public:
    explicit PanelWindow(HWND parent);
    ~PanelWindow();
    PanelWindow(const PanelWindow&) = delete;
    PanelWindow& operator=(const PanelWindow&) = delete;

    HWND Handle() const { return window_; }

    GraphicLayer& Graphics() { return graphics_; }

    void SetCaption(const std::string& caption);
    void SetFont(HFONT font, COLORREF color);
    void SetBorderStyle(TBorderStyle style);
    void SetBevelOuter(TBevelCut cut);
    void SetBevelInner(TBevelCut cut);
    void SetBevelWidth(int width);

private:
    template <class Owner> friend LRESULT CALLBACK OwnedWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void OnPaint();
    void PaintBevel(HDC dc, RECT& rect, TBevelCut cut) const;
    void Repaint();

    HWND window_ = nullptr;
    GraphicLayer graphics_;
    std::string caption_; // in code page 1252
    HFONT font_ = nullptr;
    COLORREF textColor_;
    TBorderStyle border_ = bsNone;
    TBevelCut outer_ = bvRaised;
    TBevelCut inner_ = bvNone;
    int bevelWidth_ = 1;
};
