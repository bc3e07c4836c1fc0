/*
 * A windowless graphic control, its peer given the gradient as owner once constructed.
 */
#include "platform/TSRGradient.h"

#include "platform/TWinControl.h"
#include "platform/win32/GraphicControlPeer.h"

TSRGradient::TSRGradient(TWinControl& parent)
    : TControl(std::make_unique<GraphicControlPeer>(HostOf(parent)), &parent, false) {
    GraphicPeerOf(*this).SetOwner(*this);
}
