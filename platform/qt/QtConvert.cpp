/*
 * Turns the control layer's colours, fonts and cursors into Qt's, reading system colours from the
 * application palette and fonts through their substitutes.
 */
#include "platform/qt/QtConvert.h"

#include "platform/qt/FontSubstitutes.h"

#include <QApplication>
#include <QPalette>

QColor ToQColor(TColor color) {
    if (IsSystemColor(color)) {
        const QPalette palette = QApplication::palette();
        switch (color) {
        case clWindow:
            return palette.color(QPalette::Base);
        case clWindowText:
            return palette.color(QPalette::WindowText);
        // Every other system colour falls back to the button colour.
        default:
            return palette.color(QPalette::Button);
        }
    }
    // Plain colours hold red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so 0x336699
    // gives red 0x33, green 0x66 and blue 0x99.
    return QColor((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

QFont ToQFont(const TFont& font) {
    QFont result = SubstituteFont(font.Name);
    // The height is a pixel size, not a point size.
    result.setPixelSize(font.Height);
    result.setBold(font.Bold);
    return result;
}

Qt::CursorShape ToQtCursor(TCursor cursor) {
    switch (cursor) {
    case crIBeam:
        return Qt::IBeamCursor;
    case crHandPoint:
        return Qt::PointingHandCursor;
    case crDefault:
        // Default and any cursor not listed become the arrow.
        break;
    }
    return Qt::ArrowCursor;
}
