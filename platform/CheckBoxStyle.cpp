/*
 * Overrides the check box indicator size and the gap before the caption, and passes every other
 * metric to the wrapped style. Instance keeps one shared style.
 */
#include "platform/CheckBoxStyle.h"

#include <QApplication>
#include <QPointer>

namespace {
constexpr int IndicatorSize = 13;
constexpr int LabelSpacing = 4;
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

CheckBoxStyle* CheckBoxStyle::Instance() {
    static QPointer<CheckBoxStyle> instance;
    // QPointer turns null when the style is deleted with the application, so a later call builds a
    // fresh one.
    if (!instance) {
        instance = new CheckBoxStyle();
        instance->setParent(QApplication::instance());
    }
    return instance;
}
