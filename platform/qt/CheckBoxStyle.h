#pragma once

#include <QProxyStyle>

// The check boxes' style: the desktop style with a compact layout, a 13-pixel box and 4 pixels
// before the caption, so design-sized captions are not cut off, and a classic box: a sunken
// edge around a white square with a black check mark.
class CheckBoxStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};
