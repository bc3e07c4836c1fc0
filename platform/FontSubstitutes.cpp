#include "platform/FontSubstitutes.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <array>

namespace {

struct FontSubstitute {
    const char* Face;
    const char* Substitute;
    const char* Fallback;
    int Stretch;
};

// Liberation Serif has the metrics of Times New Roman. Liberation Sans at 11 pixels is
// wider than the narrow bitmap face "MS Sans Serif"; at 94 per cent it keeps the captions
// inside their design widths (the check box caption is the tightest).
constexpr std::array<FontSubstitute, 2> Substitutes{{
    {"Times New Roman", "Liberation Serif", "DejaVu Serif", 100},
    {"MS Sans Serif", "Liberation Sans", "DejaVu Sans", 94},
}};

} // namespace

void InstallFontSubstitutes() {
    for (const FontSubstitute& entry : Substitutes) {
        const QStringList faces{QString::fromLatin1(entry.Substitute),
                                QString::fromLatin1(entry.Fallback)};
        QFont::insertSubstitutions(QString::fromLatin1(entry.Face), faces);
    }
}

int FontStretchFor(const std::string& face) {
    for (const FontSubstitute& entry : Substitutes) {
        if (face == entry.Face) {
            return entry.Stretch;
        }
    }
    return 100;
}
