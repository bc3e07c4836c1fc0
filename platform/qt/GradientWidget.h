#pragma once

// The gradient control's widget: 256 bands running from a start colour to an end colour over
// the whole widget (GradientLines), worked out once into a line of colours and spread over
// the widget on every repaint (unbuffered: worked out on every repaint).

#include "platform/GradientLines.h"
#include "platform/TSRGradient.h"

#include <QRgb>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class GradientWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColorCount = static_cast<int>(GradientColorCount);
    using ColorTable = std::array<QRgb, kColorCount>;

    explicit GradientWidget(QWidget* parent = nullptr);

    TGradientStyle Style() const { return settings_.Style; }
    void SetStyle(TGradientStyle style);
    TStartColor StartColor() const { return settings_.Start; }
    void SetStartColor(TStartColor color);
    TEndColor EndColor() const { return settings_.End; }
    void SetEndColor(TEndColor color);
    TGradientDirection Direction() const { return settings_.Direction; }
    void SetDirection(TGradientDirection direction);
    int StepWidth() const { return settings_.StepWidth; }
    void SetStepWidth(int stepWidth);
    bool Buffered() const { return settings_.Buffered; }
    void SetBuffered(bool buffered);

    // Entry i runs linearly from the start colour (0) to the end colour (255).
    ColorTable Colors() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SettingChanged();

    GradientSettings settings_;
    std::vector<std::uint32_t> lines_; // the colour of each line; empty until the next paint
};
