#include "platform/qt/FontSubstitutes.h"

#include "platform/FontSubstitutes.h"

#include <QString>

QFont SubstituteFont(const std::string& face) {
    if (const TFontSubstitute* entry = FindFontSubstitute(face)) {
        QFont font(QString::fromLatin1(entry->Substitute));
        font.setStyleHint(entry->Serif ? QFont::Serif : QFont::SansSerif);
        font.setStretch(entry->Stretch);
        // Latin text glyph by glyph without kerning or ligatures, so captions keep the
        // widths the design was laid out for; Qt still shapes scripts that need it.
        font.setStyleStrategy(QFont::PreferNoShaping);
        return font;
    }
    return QFont(QString::fromStdString(face));
}
