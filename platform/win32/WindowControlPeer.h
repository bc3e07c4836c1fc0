#pragma once

#include "platform/win32/ControlPeer.h"
#include "platform/win32/WindowedPeer.h"

// The peer of a control with a window of its own, a child of its parent's window. The
// subclass makes the window and hands it to Adopt.
class WindowControlPeer : public NativePeer, public WindowedPeer {
public:
    explicit WindowControlPeer(const ChildHost& parent);
    ~WindowControlPeer() override;

    // Screen readers read the window from its face.
    void Attached(TControl& control) override;

    RECT Bounds() const override { return bounds_; }
    void SetBounds(const RECT& bounds) override;
    bool Visible() const override;
    // Hiding the control that holds the focus leaves the focus on the form's window.
    void SetVisible(bool visible) override;
    void SetContainerShowing(bool showing) override;
    bool Enabled() const override;
    void SetEnabled(bool enabled) override;
    // The font at the form's DPI.
    void SetFont(const TFont& font) override;
    void SetCursor(TCursor cursor) override;
    void SetHint(const std::string& hint) override;
    void Invalidate() override;
    void SetFocus() override;
    bool Focused() const override;
    int Dpi() const override;
    void DpiChanged() override;

    const ChildHost& Parent() const { return parent_; }

protected:
    HWND HostWindow() const override { return parent_.Window; }
    // The design font, as last set.
    const TFont& Font() const { return font_; }
    // Takes the window over: the peer's pointer, the design font, the pointer shape.
    void Adopt(HWND window);
    // The window's own messages before its class sees them; true when handled.
    virtual bool OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // The message to the window's own class, past OnWindowMessage.
    LRESULT CallClassProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void ShowWhereSeen();
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    ChildHost parent_;
    WNDPROC classProc_ = nullptr;
    RECT bounds_{};
    bool visible_ = true;
    bool containerShowing_ = true;
    HCURSOR cursor_ = nullptr;
    TFont font_;
};
