#pragma once

#include <string_view>

// The design names Windows faces. A backend that cannot count on them (Linux, a browser)
// draws each with a face of the same metrics that it ships or that Debian ships
// (fonts-liberation2), so the window looks the same on every machine.
struct TFontSubstitute {
    const char* Face;
    const char* Substitute;
    bool Serif;  // what to look for where the substitute is missing
    int Stretch; // horizontal stretch in per cent that keeps the design's widths
};

// The substitute for the design face `face`; null for a face the design does not use.
const TFontSubstitute* FindFontSubstitute(std::string_view face);
