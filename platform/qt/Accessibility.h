#pragma once

#include "platform/Accessible.h"
#include "platform/TControlPeer.h"

#include <QAccessible>
#include <initializer_list>

class QWidget;

// The shared accessibility model (platform/Accessible.h) mapped onto Qt's accessibility.
// Labels, panels and forms get interfaces of their own that read the model from their faces;
// the native controls keep Qt's own interfaces, which read the names and descriptions that
// the model gives their widgets. A message panel is a notification with the model's lines
// as labels inside it. Labels whose cover changes are told anew.

// The role Qt's interfaces report for a model's role.
QAccessible::Role ToQtRole(TAccessibleRole role);

// Sends these events of `widget` to a listening screen reader. Nothing is sent while none
// listens: making an event builds the widget's accessible interface, for nobody.
void TellScreenReaders(QWidget* widget, std::initializer_list<QAccessible::Event> events);

// Installs the factory behind all of it; done once, before the first control is made.
void InstallAccessibility();

// `what` of `control`, whose widget is `widget`, changed: gives the widget the model's name
// and description, or tells screen readers which labels beside the control became covered or
// uncovered once it was shown, hidden, moved or resized. While a screen reader listens, a
// label uncovered while the window itself holds the focus (the focused control was hidden)
// takes the focus, so that the screen reader says it.
void AccessibleChanged(QWidget* widget, const TControl& control, TChange what);

// Announces the message panel's present lines, as a notification that shows anew, to a
// screen reader that listens.
void Announce(QWidget* panel);
