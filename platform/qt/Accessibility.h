#pragma once

#include <QAccessible>
#include <initializer_list>

class QWidget;

// What screen readers hear of the controls beyond Qt's own accessibility: labels that a
// windowed control covers have no name (so the hidden answer is not read out), a label
// names the control it is the caption of, and a message panel is a notification whose new
// messages are announced, each followed by what the program says next.

// Sends these events of `widget` to a listening screen reader. Nothing is sent while none
// listens: making an event builds the widget's accessible interface, for nobody.
void TellScreenReaders(QWidget* widget, std::initializer_list<QAccessible::Event> events);

// Installs the factory behind all of it; done once, before the first control is made.
void InstallAccessibility();

// Tells screen readers which labels under `control`'s parent became covered or uncovered
// after `control` was shown, hidden, moved or resized. While a screen reader listens, a
// label uncovered while the window itself holds the focus (the focused control was hidden)
// takes the focus, so that the screen reader says it. Does nothing while none listens.
void NotifyCoverChanged(QWidget* control);

// The panel is a message area: a notification named by its accessible name. Inside it a
// screen reader finds two lines: the caption, and the panel's accessible description, what
// the program says after the message.
void SetAnnouncing(QWidget* panel);
// Announces the panel's present caption and the line after it, as a notification that
// shows anew, to a screen reader that listens.
void Announce(QWidget* panel);
