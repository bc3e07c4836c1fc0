/*
 * Works out what a screen reader is told about each control from that control and its siblings
 * alone. AccessibleInfo picks a role by the control's dynamic type, then fills in the name,
 * description, label relations, notification lines and press key, using the local helpers for
 * mnemonic captions and sibling labels. IsCovered applies the cover rule by walking the parent's
 * Controls() from lowest to topmost. CoverChanges runs that rule over each label among a control's
 * siblings and stores on each label what it reports, so its result depends on the previous call.
 */
#include "platform/Accessible.h"

#include "platform/TButton.h"
#include "platform/TCheckBox.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TSpeedButton.h"
#include "platform/TWinControl.h"

#include <algorithm>
#include <cstdint>

namespace {

// A caption as it reads: each "&" that marks the next letter as the mnemonic goes, "&&"
// stands for one "&".
std::string WithoutMnemonic(const std::string& caption) {
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // A lone "&" at the very end is kept. Example: "Save &As" gives "Save As", and "&&A" gives
        // "&A", because the skipped "&" lets the second one be appended.
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
        }
        text += caption[i];
    }
    return text;
}

// Alt and the letter after the caption's first single "&", as its key: "Das richtige
// &Zeigen" is pressed with Alt+Z.
std::string MnemonicKey(const std::string& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') {
            continue;
        }
        const char next = caption[i + 1];
        // A "&&" pair is skipped whole, so "a&&b&c" gives "Alt+C". Only a to z are upper-cased;
        // other characters are returned as they are. A trailing "&" yields no key.
        if (next != '&') {
            const bool lower = next >= 'a' && next <= 'z';
            return std::string("Alt+") + static_cast<char>(lower ? next - 'a' + 'A' : next);
        }
        ++i;
    }
    return {};
}

std::string NameOr(const TControl& control, const std::string& shown) {
    // A set AccessibleName always wins over the shown text.
    return control.AccessibleName().empty() ? shown : control.AccessibleName();
}

std::string DescriptionOf(const TControl& control) {
    return control.AccessibleDescription().empty() ? control.Hint()
                                                   : control.AccessibleDescription();
}

std::vector<const TControl*> LabelsOf(const TControl& control) {
    std::vector<const TControl*> labels;
    if (control.Parent() == nullptr) {
        return labels;
    }
    // Only labels in the same parent count; a label pointing here from another parent is not
    // found.
    for (const TControl* sibling : control.Parent()->Controls()) {
        const auto* label = dynamic_cast<const TLabel*>(sibling);
        if (label != nullptr && label->LabelFor() == &control) {
            labels.push_back(label);
        }
    }
    return labels;
}

} // namespace

bool IsCovered(const TControl& control) {
    const TWinControl* parent = control.Parent();
    if (parent == nullptr) {
        return false;
    }
    // 64-bit so that width times height cannot overflow int.
    const std::int64_t area = std::int64_t(control.Width()) * control.Height();
    bool above = false;
    for (const TControl* sibling : parent->Controls()) { // from the lowest to the topmost
        if (sibling == &control) {
            above = true;
            continue;
        }
        // Only visible siblings after the control in Controls() count, that is, those stacked
        // above it.
        if (!above || !sibling->Visible()) {
            continue;
        }
        const int left = std::max(control.Left(), sibling->Left());
        const int right =
            std::min(control.Left() + control.Width(), sibling->Left() + sibling->Width());
        const int top = std::max(control.Top(), sibling->Top());
        const int bottom =
            std::min(control.Top() + control.Height(), sibling->Top() + sibling->Height());
        // Strictly more than half, tested without division: for a 10x10 control, a 10x5 overlap
        // gives 100 > 100, false, and 10x6 gives 120 > 100, true. Each sibling is tested alone;
        // overlaps are not summed. A zero-sized control is never covered.
        if (right > left && bottom > top &&
            2 * std::int64_t(right - left) * (bottom - top) > area) {
            return true;
        }
    }
    return false;
}

std::vector<TCoverChange> CoverChanges(const TControl& control) {
    std::vector<TCoverChange> changes;
    const TWinControl* parent = control.Parent();
    if (parent == nullptr) {
        return changes;
    }
    for (const TControl* sibling : parent->Controls()) {
        const auto* label = dynamic_cast<const TLabel*>(sibling);
        if (label == nullptr) {
            continue;
        }
        const bool covered = IsCovered(*label);
        // Before the first call, told is empty, so the state is recorded without being reported as
        // a change.
        const std::optional<bool> told = label->ToldCover();
        label->SetToldCover(covered);
        if (told && *told != covered) {
            changes.push_back({label, covered});
        }
    }
    return changes;
}

TAccessibleInfo AccessibleInfo(const TControl& control) {
    TAccessibleInfo info;
    info.Name = control.AccessibleName();
    info.Description = DescriptionOf(control);
    info.LabelledBy = LabelsOf(control);
    // Only the first branch whose cast succeeds applies. Other controls keep the Pane role.
    if (const auto* label = dynamic_cast<const TLabel*>(&control)) {
        info.Role = TAccessibleRole::StaticText;
        info.Covered = IsCovered(*label);
        // Even a set AccessibleName is dropped while the label is covered.
        info.Name = info.Covered ? std::string() : NameOr(*label, label->Caption());
        info.LabelFor = label->LabelFor();
    } else if (const auto* form = dynamic_cast<const TForm*>(&control)) {
        info.Role = TAccessibleRole::Window;
        info.Name = NameOr(*form, form->Caption());
    } else if (const auto* panel = dynamic_cast<const TPanel*>(&control)) {
        info.Name = NameOr(*panel, panel->Caption());
        // A panel that is not announcing keeps the Pane role and its description.
        if (panel->Announcing()) {
            info.Role = TAccessibleRole::Notification;
            info.Description.clear();
            // What the program says after the message is the panel's description.
            info.Lines = {panel->Caption(), panel->AccessibleDescription()};
        }
    } else if (const auto* button = dynamic_cast<const TButton*>(&control)) {
        info.Role = TAccessibleRole::PushButton;
        info.Name = NameOr(*button, WithoutMnemonic(button->Caption()));
        info.PressKey = MnemonicKey(button->Caption());
    } else if (const auto* box = dynamic_cast<const TCheckBox*>(&control)) {
        info.Role = TAccessibleRole::CheckBox;
        info.Name = NameOr(*box, WithoutMnemonic(box->Caption()));
        info.PressKey = MnemonicKey(box->Caption());
    } else if (const auto* picture = dynamic_cast<const TSpeedButton*>(&control)) {
        info.Role = TAccessibleRole::PushButton;
        // The name stays AccessibleName alone; there is no caption fallback.
        info.PressKey = picture->Shortcut();
    } else if (dynamic_cast<const TEdit*>(&control) != nullptr) {
        info.Role = TAccessibleRole::EditableText;
    }
    return info;
}
