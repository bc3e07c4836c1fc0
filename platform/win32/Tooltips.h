#pragma once

#include "platform/win32/WinApi.h"

#include <string>
#include <vector>

// The hints of one window: a TOOLTIPS_CLASS window (a Unicode one, given the texts in
// UTF-16) that shows a control's hint while the mouse rests on it. A windowed control is a tool by
// its window; a graphic control by an area of its parent's client, which follows the control when
// it moves or hides. The hints are kept here from the start, and the tooltip window with the common
// controls' library is made only by Start, once the window has been shown: a hint is wanted only
// after the mouse has rested on a control, and the library would only slow down the first paint.
class Tooltips {
public:
    explicit Tooltips(HWND owner) : owner_(owner) {}
    ~Tooltips();
    Tooltips(const Tooltips&) = delete;
    Tooltips& operator=(const Tooltips&) = delete;

    // An empty text removes the tool.
    void SetWindowTip(HWND control, const std::string& text);
    void SetAreaTip(HWND parent, UINT_PTR id, const RECT& area, const std::string& text);
    void MoveAreaTip(HWND parent, UINT_PTR id, const RECT& area);

    // Makes the tooltip window with every hint set so far; later hints go straight to it.
    // Without the common controls there are no hints, and nothing else changes.
    void Start();
    HWND Window() const { return window_; }

private:
    struct Tool {
        HWND Parent;
        UINT_PTR Id;
        bool ByWindow;
        RECT Area;
        std::string Text;
    };

    void Set(const Tool& tool);
    Tool* Find(HWND parent, UINT_PTR id);
    void Send(UINT message, const Tool& tool);

    HWND owner_;
    HWND window_ = nullptr;
    std::vector<Tool> tools_;
};
