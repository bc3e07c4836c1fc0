#pragma once

class QTranslator;

// Qt's own texts, such as the answer box's context menu and the names of keys, in German
// whatever the user's locale: Qt's German translation is built into the program.
// Loads it into `translator`, which the caller installs; false if it cannot be read.
bool LoadGermanQtTexts(QTranslator& translator);
