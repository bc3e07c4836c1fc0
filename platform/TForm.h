#pragma once

#include "platform/TWinControl.h"

#include <memory>
#include <string>
#include <vector>

enum TPosition { poDesigned, poScreenCenter };

// A top-level window and the owner of its controls. Controls are created in design order
// with Create; a control created first lies lowest (the place for a background).
class TForm : public TWinControl {
public:
    TForm();
    ~TForm() override;

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // A fixed-size window with a single border, a system menu and a minimize box only.
    void SetClientSize(int width, int height);
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    // Where the window appears when it is first shown.
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position);
    TColor Color() const { return color_; }
    void SetColor(TColor color);

    void Show();
    // Closing the application's main window ends the application.
    void Close();
    void SetOnShow(TNotifyEvent handler) { onShow_ = std::move(handler); }
    // The backend calls it when the window is shown at the program's request (not when the
    // window system restores it): the first time it focuses the active control, then OnShow;
    // an error OnShow raises is shown (Application->ShowException).
    void DoShow();
    // Whether the window has been shown (DoShow ran).
    bool Shown() const { return shownBefore_; }

    // The control that receives the focus when the window is shown.
    void SetActiveControl(TWinControl* control) { activeControl_ = control; }
    // The order in which Tab moves through the focusable controls.
    void SetTabOrder(const std::vector<TWinControl*>& order);

    TControl* FindComponent(const std::string& name) const;

protected:
    template <class T> T* Create(TWinControl& parent, const std::string& name) {
        auto control = std::make_unique<T>(parent);
        control->SetName(name);
        T* result = control.get();
        components_.push_back(std::move(control));
        return result;
    }

private:
    std::string caption_;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    TPosition position_ = poDesigned;
    TColor color_ = clBtnFace;
    std::vector<std::unique_ptr<TControl>> components_;
    TWinControl* activeControl_ = nullptr;
    TNotifyEvent onShow_;
    bool shownBefore_ = false;
};
