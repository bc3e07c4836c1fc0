#pragma once

#include <cstdint>

// A colour: 0x00RRGGBB, or one of the system colours below (high byte set, the low byte the
// colour's classic Windows index), which follow the desktop's palette.
using TColor = std::uint32_t;

constexpr TColor RGBToColor(int red, int green, int blue) {
    return (static_cast<TColor>(red & 0xFF) << 16) | (static_cast<TColor>(green & 0xFF) << 8) |
           static_cast<TColor>(blue & 0xFF);
}

constexpr TColor clSystemColor = 0xFF000000;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clBtnFace = clSystemColor | 15;
// The 3D edges' colours: shadow, highlight, dark shadow and light.
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor cl3DDkShadow = clSystemColor | 21;
constexpr TColor cl3DLight = clSystemColor | 22;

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
