#pragma once

#include <cstddef>
#include <string>
#include <vector>

class TControl;

// What a screen reader is told of each control, worked out from the faces alone: a backend
// maps it onto its system's accessibility (Qt's interfaces and AT-SPI, MSAA, ARIA) and makes
// no decision of its own about roles, names, descriptions, relations or what is unreadable.

enum class TAccessibleRole {
    Window,       // a form: the frame around the controls
    Pane,         // a panel, a picture or the gradient: shows or holds, says nothing itself
    StaticText,   // a label, or one line of a notification
    Notification, // a message panel, spoken as its lines when it announces
    PushButton,   // a push button or a picture button
    CheckBox,
    EditableText, // the answer box: what is typed is its value
};

// A notification has two lines: its message, then what the program says after it (the next
// question). A screen reader speaks a notification that appears as the lines within it.
inline constexpr std::size_t AnnouncementLineCount = 2;

struct TAccessibleInfo {
    TAccessibleRole Role = TAccessibleRole::Pane;
    // Empty for a covered label, so that a hidden answer is never read out.
    std::string Name;
    // Said after the name. A notification has none: it would repeat what its lines say.
    std::string Description;
    // A label more than half of which lies under a visible control stacked above it. It
    // stays showing (a screen reader keeps the states it has read, so a label once reported
    // hidden could stay unreadable once uncovered) and has no name; a new name is read anew.
    bool Covered = false;
    // The control this label is the caption of ("label for"), and the labels that are this
    // control's caption ("labelled by"), among its siblings.
    const TControl* LabelFor = nullptr;
    std::vector<const TControl*> LabelledBy;
    // A notification's lines, AnnouncementLineCount of them; none for other controls.
    std::vector<std::string> Lines;
    // The key that presses the control, in portable text ("F2", "Ctrl+1", "Alt+Z"); empty
    // when there is none.
    std::string PressKey;
};

// What `control` tells a screen reader now.
TAccessibleInfo AccessibleInfo(const TControl& control);

// The cover rule: more than half of the control's area lies under a visible sibling stacked
// above it in its parent's Controls(). (Windowed controls lie above the painted ones, so the
// answer box covers the product beneath it.)
bool IsCovered(const TControl& control);

// A label whose cover changed, and whether it is covered now.
struct TCoverChange {
    const TControl* Label;
    bool Covered;
};

// After a change of control's bounds or visibility: the labels (only labels can be covered)
// among its siblings whose
// cover is not what screen readers were last told, each recorded now as told. A label's
// first cover is recorded without counting as a change. A backend tells each as a change of
// the label's name; one uncovered while the focus is on the window itself (the focused answer
// box was hidden) takes the focus, so that the reader says it.
std::vector<TCoverChange> CoverChanges(const TControl& control);
