#pragma once

#include "platform/TColor.h"

#include <string>

// A control's font. Height is the character height in pixels (the em size, without
// internal leading), which is what a design's negative font height means.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = 11;
    bool Bold = false;
    TColor Color = clWindowText;

    friend bool operator==(const TFont&, const TFont&) = default;
};
