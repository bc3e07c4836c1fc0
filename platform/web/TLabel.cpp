/*
 * A label has no peer class of its own: a plain painted ElementPeer shows it.
 */
#include "platform/TLabel.h"

#include "platform/TWinControl.h"
#include "platform/web/ControlPeer.h"

TLabel::TLabel(TWinControl& parent)
    : TControl(std::make_unique<ElementPeer>(TElementKind::Painted, &parent), &parent, false) {}
