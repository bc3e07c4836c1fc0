#pragma once

#include <string>

// The design names Windows faces. These map them to faces that Debian ships
// (fonts-liberation2), so the window looks the same on every machine; call once at start-up.
void InstallFontSubstitutes();

// Horizontal stretch in per cent that a face needs to keep its widths on the substitute.
int FontStretchFor(const std::string& face);
