#pragma once

#include <cstdint>

// A colour: 0x00RRGGBB, or one of the system colours below (high byte set), which follow
// the desktop's palette.
using TColor = std::uint32_t;

constexpr TColor RGBToColor(int red, int green, int blue) {
    return (static_cast<TColor>(red & 0xFF) << 16) | (static_cast<TColor>(green & 0xFF) << 8) |
           static_cast<TColor>(blue & 0xFF);
}

constexpr TColor clSystemColor = 0xFF000000;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clBtnFace = clSystemColor | 15;

constexpr TColor clBlack = RGBToColor(0, 0, 0);
constexpr TColor clWhite = RGBToColor(255, 255, 255);
constexpr TColor clRed = RGBToColor(255, 0, 0);
constexpr TColor clGreen = RGBToColor(0, 128, 0);
constexpr TColor clLime = RGBToColor(0, 255, 0);
constexpr TColor clBlue = RGBToColor(0, 0, 255);
constexpr TColor clYellow = RGBToColor(255, 255, 0);

constexpr bool IsSystemColor(TColor color) {
    return (color & clSystemColor) != 0;
}
