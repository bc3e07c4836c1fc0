#include "platform/qt/FontSubstitutes.h"

#include <QString>
#include <array>

namespace {

struct FontSubstitute {
    const char* Face;
    const char* Substitute;
    QFont::StyleHint Hint; // what Qt looks for where the substitute is not installed
    int Stretch;           // horizontal stretch in per cent that keeps the design's widths
};

// Liberation Serif has the metrics of Times New Roman. Liberation Sans at 11 pixels is
// wider than the narrow bitmap face "MS Sans Serif"; at 94 per cent it keeps the captions
// inside their design widths (the check box caption is the tightest).
constexpr std::array<FontSubstitute, 2> Substitutes{{
    {"Times New Roman", "Liberation Serif", QFont::Serif, 100},
    {"MS Sans Serif", "Liberation Sans", QFont::SansSerif, 94},
}};

} // namespace

QFont SubstituteFont(const std::string& face) {
    for (const FontSubstitute& entry : Substitutes) {
        if (face == entry.Face) {
            QFont font(QString::fromLatin1(entry.Substitute));
            font.setStyleHint(entry.Hint);
            font.setStretch(entry.Stretch);
            // Latin text glyph by glyph without kerning or ligatures, so captions keep the
            // widths the design was laid out for; Qt still shapes scripts that need it.
            font.setStyleStrategy(QFont::PreferNoShaping);
            return font;
        }
    }
    return QFont(QString::fromStdString(face));
}
