// The window background: every row's green against a formula worked out independently of the
// band painting, on a grab of the control as the window shows it.
#include "platform/qt/GradientWidget.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>

namespace {

// Row y of a vertical lime-to-black gradient of the given height shows green 254 - k, k the
// largest of 0..254 with Trunc(k * height / 255) <= y (exact integer arithmetic).
int ExpectedGreen(int y, int height) {
    int k = 0;
    while (k < 254 && (k + 1) * height / 255 <= y) {
        ++k;
    }
    return 254 - k;
}

// Checks every pixel of rows [0, rows) and columns [0, columns) of the grab.
void ExpectDerivedRows(const QImage& grab, int rows, int columns, int height) {
    for (int y = 0; y < rows; ++y) {
        SCOPED_TRACE(testing::Message() << "row " << y);
        const QRgb expected = qRgb(0, ExpectedGreen(y, height), 0);
        for (int x = 0; x < columns; ++x) {
            const QRgb seen = grab.pixel(x, y);
            if (seen != expected) {
                FAIL() << "column " << x << ": (" << qRed(seen) << ", " << qGreen(seen) << ", "
                       << qBlue(seen) << "), expected green " << qGreen(expected);
            }
        }
    }
}

std::unique_ptr<GradientWidget> DesignGradient() {
    auto gradient = std::make_unique<GradientWidget>();
    gradient->setGeometry(0, 0, 601, 350);
    return gradient;
}

} // namespace

TEST(GradientWidget, DesignSettingsAreTheDefaults) {
    const GradientWidget gradient;
    EXPECT_EQ(gradient.Style(), TGradientStyle::gsVertical);
    EXPECT_EQ(gradient.StartColor(), TStartColor::scLime);
    EXPECT_EQ(gradient.EndColor(), TEndColor::ecBlack);
    EXPECT_EQ(gradient.Direction(), TGradientDirection::gdDownRight);
    EXPECT_EQ(gradient.StepWidth(), 1);
    EXPECT_TRUE(gradient.Buffered());
    const GradientWidget::ColorTable colors = gradient.Colors();
    for (int i = 0; i < GradientWidget::kColorCount; ++i) {
        EXPECT_EQ(colors[static_cast<std::size_t>(i)], qRgb(0, 255 - i, 0)) << "entry " << i;
    }
}

TEST(GradientWidget, EveryRowShowsTheDerivedGreen) {
    const auto gradient = DesignGradient();
    const QImage grab = gradient->grab().toImage();
    ASSERT_EQ(grab.size(), QSize(601, 350));
    ExpectDerivedRows(grab, 350, 601, 350);

    EXPECT_EQ(grab.pixel(0, 0), qRgb(0, 254, 0));
    EXPECT_EQ(grab.pixel(0, 1), qRgb(0, 253, 0));
    EXPECT_EQ(grab.pixel(0, 348), qRgb(0, 0, 0));
    EXPECT_EQ(grab.pixel(0, 349), qRgb(0, 0, 0));
    std::map<int, int> rowsOfGreen;
    for (int y = 0; y < 350; ++y) {
        ++rowsOfGreen[qGreen(grab.pixel(0, y))];
    }
    EXPECT_EQ(rowsOfGreen.count(255), 0U) << "pure lime never shows";
    EXPECT_EQ(rowsOfGreen.size(), 255U);
    int twoRows = 0;
    int oneRow = 0;
    for (const auto& [green, rows] : rowsOfGreen) {
        twoRows += rows == 2 ? 1 : 0;
        oneRow += rows == 1 ? 1 : 0;
    }
    EXPECT_EQ(twoRows, 95);
    EXPECT_EQ(oneRow, 160);
}

// The control is one pixel wider and taller than the window's client area; the window colour
// must not show anywhere, in particular not along the right and bottom edges.
TEST(GradientWidget, CoversTheWholeClientArea) {
    QWidget window;
    window.setFixedSize(600, 349);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(255, 0, 255));
    window.setPalette(palette);
    auto* gradient = new GradientWidget(&window);
    gradient->setGeometry(0, 0, 601, 350);
    window.show();
    const QImage grab = window.grab().toImage();
    ASSERT_EQ(grab.size(), QSize(600, 349));
    ExpectDerivedRows(grab, 349, 600, 350);
}

// The buffer is made for one size and one set of settings; a later size or setting must
// show, not the stale picture.
TEST(GradientWidget, RepaintsForNewSizesAndSettings) {
    const auto gradient = DesignGradient();
    gradient->grab();
    for (const int height : {100, 255, 60, 511, 350}) {
        SCOPED_TRACE(testing::Message() << "height " << height);
        gradient->resize(120, height);
        const QImage grab = gradient->grab().toImage();
        ASSERT_EQ(grab.height(), height);
        ExpectDerivedRows(grab, height, 120, height);
    }
    gradient->SetEndColor(TEndColor::ecWhite);
    EXPECT_EQ(gradient->grab().toImage().pixel(5, 349), qRgb(255, 255, 255));
    gradient->SetStartColor(TStartColor::scRed);
    EXPECT_EQ(gradient->grab().toImage().pixel(5, 0), qRgb(255, 1, 1));
}

TEST(GradientWidget, UnbufferedPaintsTheSamePicture) {
    const auto gradient = DesignGradient();
    const QImage buffered = gradient->grab().toImage();
    gradient->SetBuffered(false);
    EXPECT_EQ(gradient->grab().toImage(), buffered);
}

TEST(GradientWidget, DirectionAndStyleTurnTheBands) {
    const auto gradient = DesignGradient();
    gradient->SetDirection(TGradientDirection::gdUpLeft);
    QImage grab = gradient->grab().toImage();
    EXPECT_EQ(grab.pixel(300, 349), qRgb(0, 254, 0));
    EXPECT_EQ(grab.pixel(300, 0), qRgb(0, 0, 0));

    gradient->SetDirection(TGradientDirection::gdDownRight);
    gradient->SetStyle(TGradientStyle::gsHorizontal);
    gradient->resize(350, 10);
    grab = gradient->grab().toImage();
    for (int x = 0; x < 350; ++x) {
        ASSERT_EQ(grab.pixel(x, 9), qRgb(0, ExpectedGreen(x, 350), 0)) << "column " << x;
    }
}
