#pragma once

// Conversions between the control layer's plain types and Qt's; used inside platform/ only.

#include "platform/TColor.h"
#include "platform/TCursor.h"
#include "platform/TFont.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <Qt>
#include <string>

QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);
Qt::CursorShape ToQtCursor(TCursor cursor);

inline QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string ToStdString(const QString& text) {
    return text.toStdString();
}
