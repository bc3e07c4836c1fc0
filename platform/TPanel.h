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
    void SetBorderStyle(TBorderStyle style);
    void SetBevelOuter(TBevelCut cut);
    void SetBevelInner(TBevelCut cut);
    void SetBevelWidth(int width);

private:
    std::string caption_;
    bool announcing_ = false;
};
