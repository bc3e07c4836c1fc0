/*
 * A panel is a plain panel element. Announce hands the page lines for the page to speak.
 */
#include "platform/TPanel.h"

#include "platform/Accessible.h"
#include "platform/web/ControlPeer.h"

TPanel::TPanel(TWinControl& parent)
    : TWinControl(std::make_unique<ElementPeer>(TElementKind::Panel, &parent), &parent) {}

void TPanel::Announce() {
    if (!Announcing()) {
        return;
    }
    const TAccessibleInfo info = AccessibleInfo(*this);
    // The lines go to the page only while the panel announces, and only when their count is
    // exactly the announcement's.
    if (info.Lines.size() == AnnouncementLineCount) {
        zw_lines(ElementOf(*this), info.Lines[0].c_str(), info.Lines[1].c_str(), 1);
    }
}
