// The window background: every row's green against a formula worked out independently of the
// band painting, on a grab of the control as the window shows it.
#include "platform/GradientLines.h"
#include "platform/TForm.h"
#include "platform/TSRGradient.h"
#include "platform/qt/ControlPeer.h"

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

// The window background's gradient on a form of its own.
struct DesignGradient {
    TForm form;
    TSRGradient gradient{form};

    DesignGradient() { gradient.SetBounds(0, 0, 601, 350); }

    QImage Grab() const { return Widget(gradient)->grab().toImage(); }
    void Resize(int width, int height) { gradient.SetBounds(0, 0, width, height); }
};

} // namespace

TEST(TSRGradient, DesignSettingsAreTheDefaults) {
    const DesignGradient design;
    const TSRGradient& gradient = design.gradient;
    EXPECT_EQ(gradient.Style(), TGradientStyle::gsVertical);
    EXPECT_EQ(gradient.StartColor(), TStartColor::scLime);
    EXPECT_EQ(gradient.EndColor(), TEndColor::ecBlack);
    EXPECT_EQ(gradient.Direction(), TGradientDirection::gdDownRight);
    EXPECT_EQ(gradient.StepWidth(), 1);
    EXPECT_TRUE(gradient.Buffered());
    const auto colors = GradientColors(gradient.StartColor(), gradient.EndColor());
    for (std::size_t i = 0; i < GradientColorCount; ++i) {
        EXPECT_EQ(colors[i], (255 - i) << 8) << "entry " << i;
    }
}

TEST(TSRGradient, EveryRowShowsTheDerivedGreen) {
    const DesignGradient design;
    const QImage grab = design.Grab();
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
TEST(TSRGradient, CoversTheWholeClientArea) {
    DesignGradient design;
    design.form.SetClientSize(600, 349);
    design.form.SetColor(RGBToColor(255, 0, 255));
    design.form.Show();
    const QImage grab = Widget(design.form)->grab().toImage();
    ASSERT_EQ(grab.size(), QSize(600, 349));
    ExpectDerivedRows(grab, 349, 600, 350);
}

// The buffer is made for one size and one set of settings; a later size or setting must
// show, not the stale picture.
TEST(TSRGradient, RepaintsForNewSizesAndSettings) {
    DesignGradient design;
    TSRGradient& gradient = design.gradient;
    design.Grab();
    for (const int height : {100, 255, 60, 511, 350}) {
        SCOPED_TRACE(testing::Message() << "height " << height);
        design.Resize(120, height);
        const QImage grab = design.Grab();
        ASSERT_EQ(grab.height(), height);
        ExpectDerivedRows(grab, height, 120, height);
    }
    gradient.SetEndColor(TEndColor::ecWhite);
    EXPECT_EQ(design.Grab().pixel(5, 349), qRgb(255, 255, 255));
    gradient.SetStartColor(TStartColor::scRed);
    EXPECT_EQ(design.Grab().pixel(5, 0), qRgb(255, 1, 1));
}

TEST(TSRGradient, UnbufferedPaintsTheSamePicture) {
    DesignGradient design;
    const QImage buffered = design.Grab();
    design.gradient.SetBuffered(false);
    EXPECT_EQ(design.Grab(), buffered);
}

TEST(TSRGradient, DirectionAndStyleTurnTheBands) {
    DesignGradient design;
    TSRGradient& gradient = design.gradient;
    gradient.SetDirection(TGradientDirection::gdUpLeft);
    QImage grab = design.Grab();
    EXPECT_EQ(grab.pixel(300, 349), qRgb(0, 254, 0));
    EXPECT_EQ(grab.pixel(300, 0), qRgb(0, 0, 0));

    gradient.SetDirection(TGradientDirection::gdDownRight);
    gradient.SetStyle(TGradientStyle::gsHorizontal);
    design.Resize(350, 10);
    grab = design.Grab();
    for (int x = 0; x < 350; ++x) {
        ASSERT_EQ(grab.pixel(x, 9), qRgb(0, ExpectedGreen(x, 350), 0)) << "column " << x;
    }
}
