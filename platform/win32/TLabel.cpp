#include "platform/TLabel.h"

#include "platform/TWinControl.h"
#include "platform/win32/GraphicControlPeer.h"

TLabel::TLabel(TWinControl& parent)
    : TControl(std::make_unique<GraphicControlPeer>(HostOf(parent)), &parent, false) {
    GraphicPeerOf(*this).SetOwner(*this);
}

// Screen readers read the caption of a Windows label for the control it stands beside by
// the windows' order, which this backend leaves as it is.
void TLabel::SetLabelFor(TControl&) {}
