#include "platform/FontSubstitutes.h"

#include <array>

namespace {

// Liberation Serif has the metrics of Times New Roman. Liberation Sans at 11 pixels is
// wider than the narrow bitmap face "MS Sans Serif"; at 94 per cent it keeps the captions
// inside their design widths (the check box caption is the tightest).
constexpr std::array<TFontSubstitute, 2> Substitutes{{
    {"Times New Roman", "Liberation Serif", true, 100},
    {"MS Sans Serif", "Liberation Sans", false, 94},
}};

} // namespace

const TFontSubstitute* FindFontSubstitute(std::string_view face) {
    for (const TFontSubstitute& entry : Substitutes) {
        if (face == entry.Face) {
            return &entry;
        }
    }
    return nullptr;
}
