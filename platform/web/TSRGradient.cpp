/*
 * The gradient has no peer class of its own: a plain painted ElementPeer shows it.
 */
#include "platform/TSRGradient.h"

#include "platform/TWinControl.h"
#include "platform/web/ControlPeer.h"

TSRGradient::TSRGradient(TWinControl& parent)
    : TControl(std::make_unique<ElementPeer>(TElementKind::Painted, &parent), &parent, false) {}
