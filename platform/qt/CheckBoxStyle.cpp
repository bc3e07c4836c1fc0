/*
 * Draws a classic check box through QProxyStyle: pixelMetric gives the 13-pixel indicator and the
 * 4-pixel caption gap, and drawPrimitive paints the box. The box is a sunken edge, then its inside
 * filled, then the check mark drawn column by column from MarkTops.
 */
#include "platform/qt/CheckBoxStyle.h"

#include "platform/qt/Edges.h"

#include <QPainter>
#include <QStyleOption>

#include <array>

namespace {
constexpr int IndicatorSize = 13;
constexpr int LabelSpacing = 4;
// The check mark, seven columns three pixels tall: the top row of each column, in a 7 x 7
// square one pixel inside the white.
constexpr std::array<int, 7> MarkTops{2, 3, 4, 3, 2, 1, 0};
} // namespace

int CheckBoxStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                               const QWidget* widget) const {
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        return IndicatorSize;
    case PM_CheckBoxLabelSpacing:
        return LabelSpacing;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void CheckBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    // A partly checked box is left to the desktop style.
    if (element != PE_IndicatorCheckBox || (option->state & State_NoChange)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QPalette& palette = option->palette;
    QRect box = option->rect;
    // The edge takes two pixels from each side, leaving 9 x 9 of a 13-pixel box; the 7 x 7 mark
    // square starts one pixel further in.
    DrawEdge(*painter, box, SunkenEdge(palette));
    // Grey while pressed or disabled, as classic check boxes are.
    const bool grey = (option->state & State_Sunken) || !(option->state & State_Enabled);
    painter->fillRect(box, palette.color(grey ? QPalette::Button : QPalette::Base));
    if (option->state & State_On) {
        // A disabled box takes its mark colour from the Disabled group.
        const QColor mark = palette.color(
            option->state & State_Enabled ? QPalette::Active : QPalette::Disabled, QPalette::Text);
        for (int column = 0; column < static_cast<int>(MarkTops.size()); ++column) {
            // Column 0, with top 2, fills rows 3 to 5 of the inside; the highest top, 4, ends at
            // row 6, the last row of the mark square.
            painter->fillRect(box.left() + 1 + column, box.top() + 1 + MarkTops[column], 1, 3,
                              mark);
        }
    }
}
