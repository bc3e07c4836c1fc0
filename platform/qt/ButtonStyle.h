#pragma once

#include <QProxyStyle>

// The push buttons' style: the desktop style's caption on a classic face, a
// raised two-pixel edge that sinks while the button is down (the caption moving one pixel
// right and down with it), and a dotted frame inside the face while it has the focus.
class ButtonStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
};
