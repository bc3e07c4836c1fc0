#pragma once

#include <QFont>
#include <string>

// The design names Windows faces. A Qt font for one of them asks for a face that Debian ships
// (fonts-liberation2) instead, so the window looks the same on every machine.
//
// The substitute is named directly rather than through QFont's substitution table: Qt then
// finds the face at once, and looks for fallback faces only when a character is missing
// instead of sorting every installed font for each size the design uses.
QFont SubstituteFont(const std::string& face);
