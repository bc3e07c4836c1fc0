#pragma once

#include <QFont>
#include <string>

// A Qt font for a design face asks for its substitute (platform/FontSubstitutes.h).
//
// The substitute is named directly rather than through QFont's substitution table: Qt then
// finds the face at once, and looks for fallback faces only when a character is missing
// instead of sorting every installed font for each size the design uses.
QFont SubstituteFont(const std::string& face);
