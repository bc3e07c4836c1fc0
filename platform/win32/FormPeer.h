#pragma once

#include "platform/win32/ControlPeer.h"
#include "platform/win32/FormWindow.h"
#include "platform/win32/Tooltips.h"

class TForm;

// The peer of a form: its top-level window and the hints of all its controls.
class FormPeer : public NativePeer {
public:
    explicit FormPeer(TForm& form);
    ~FormPeer() override;

    // Screen readers read the form's window from its face.
    void Attached(TControl& control) override;

    // Shows the face's caption, client size and colour on the window.
    void Changed(const TControl& control, TChange what) override;

    FormWindow& Window() { return window_; }
    Tooltips& Tips() { return tips_; }

    RECT Bounds() const override;
    void SetBounds(const RECT& bounds) override;
    bool Visible() const override;
    void SetVisible(bool visible) override;
    bool Enabled() const override;
    void SetEnabled(bool enabled) override;
    void SetFont(const TFont& font) override { font_ = font; }
    void SetCursor(TCursor) override {}
    void Invalidate() override;
    void SetFocus() override { window_.Focus(window_.Handle()); }
    bool Focused() const override { return ::GetFocus() == window_.Handle(); }
    ChildHost Host() override { return {window_.Handle(), &window_.Graphics(), this}; }
    int Dpi() const override { return window_.Dpi(); }

protected:
    HWND HostWindow() const override { return nullptr; } // a top-level window

private:
    TForm& form_;
    FormWindow window_;
    Tooltips tips_;
    TFont font_;
};
