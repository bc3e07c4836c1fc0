#pragma once

#include "platform/PanelBevel.h"
#include "platform/TWinControl.h"

#include <string>

class PanelWidget;

// A panel: a bevelled box with a centred caption that holds other controls. It takes no
// keyboard focus. Screen readers hear its caption.
class TPanel : public TWinControl {
public:
    explicit TPanel(TWinControl& parent);

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    void SetBorderStyle(TBorderStyle style);
    void SetBevelOuter(TBevelCut cut);
    void SetBevelInner(TBevelCut cut);
    void SetBevelWidth(int width);

private:
    PanelWidget* panel_;
    std::string caption_;
};
