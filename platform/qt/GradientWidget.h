#pragma once

// The gradient control's widget: 256 bands running from a start colour to an end colour over
// the whole widget, worked out once into an off-screen line of colours and spread over the
// widget on every repaint (unbuffered: worked out on every repaint).

#include "platform/TSRGradient.h"

#include <QImage>
#include <QRgb>
#include <QWidget>

#include <array>

class GradientWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColorCount = 256;
    using ColorTable = std::array<QRgb, kColorCount>;

    explicit GradientWidget(QWidget* parent = nullptr);

    TGradientStyle Style() const { return style_; }
    void SetStyle(TGradientStyle style);
    TStartColor StartColor() const { return startColor_; }
    void SetStartColor(TStartColor color);
    TEndColor EndColor() const { return endColor_; }
    void SetEndColor(TEndColor color);
    TGradientDirection Direction() const { return direction_; }
    void SetDirection(TGradientDirection direction);
    // Kept for the design; the band layout does not depend on it.
    int StepWidth() const { return stepWidth_; }
    void SetStepWidth(int stepWidth);
    bool Buffered() const { return buffered_; }
    void SetBuffered(bool buffered);

    // Entry i runs linearly from the start colour (0) to the end colour (255).
    ColorTable Colors() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage Render() const;
    void SettingChanged();

    TGradientStyle style_ = TGradientStyle::gsVertical;
    TStartColor startColor_ = TStartColor::scLime;
    TEndColor endColor_ = TEndColor::ecBlack;
    TGradientDirection direction_ = TGradientDirection::gdDownRight;
    int stepWidth_ = 1;
    bool buffered_ = true;
    QImage buffer_; // the line of band colours; null until the next paint builds it
};
