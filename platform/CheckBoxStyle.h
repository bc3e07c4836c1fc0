#pragma once

#include <QProxyStyle>

// The check boxes' style: the desktop style with the original's compact layout, a 13-pixel
// box and 4 pixels before the caption, so design-sized captions are not cut off.
class CheckBoxStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;

    // One instance for all check boxes, owned by the Qt application.
    static CheckBoxStyle* Instance();
};
