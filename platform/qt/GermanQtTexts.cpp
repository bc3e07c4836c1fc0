#include "platform/qt/GermanQtTexts.h"

#include <QTranslator>

bool LoadGermanQtTexts(QTranslator& translator) {
    // Embedded uncompressed, so that Qt reads it in place.
    return translator.load(QStringLiteral(":/zahlorin/translations/qtbase_de.qm"));
}
