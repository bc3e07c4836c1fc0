/*
 * A label whose peer is a windowless graphic control painted by its parent's window.
 */
#include "platform/TLabel.h"

#include "platform/TWinControl.h"
#include "platform/win32/GraphicControlPeer.h"

TLabel::TLabel(TWinControl& parent)
    : TControl(std::make_unique<GraphicControlPeer>(HostOf(parent)), &parent, false) {
    GraphicPeerOf(*this).SetOwner(*this);
}
