#pragma once

#include "platform/PanelBevel.h"
#include "platform/TWinControl.h"

#include <string>

// A panel: a bevelled box with a centred caption that holds other controls. It takes no
// keyboard focus. Screen readers hear its caption, as its name unless it has one.
class TPanel : public TWinControl {
public:
    explicit TPanel(TWinControl& parent);

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // A message panel: screen readers know it as a notification (by its accessible name),
    // with the caption as its text. Set while the window is made.
    void SetAnnouncing() { announcing_ = true; }
    bool Announcing() const { return announcing_; }
    // Has screen readers speak the present caption now, without moving the focus; for a
    // message that is new even when its text is the same as before.
    void Announce();
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut cut);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut cut);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);

    // From the outside in: the border (a sunken 2-pixel edge for bsSingle), the outer bevel,
    // the inner bevel, then the face with the caption centred both ways.
    void Paint(TCanvas& canvas) override;

private:
    // Stores value in setting and repaints, unless it is the setting's already.
    template <class T> void ChangeLook(T& setting, T value) {
        if (setting != value) {
            setting = value;
            Invalidate();
        }
    }

    std::string caption_;
    bool announcing_ = false;
    TBorderStyle borderStyle_ = bsNone;
    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    int bevelWidth_ = 1;
};
