// A picture of the real window: a grab of the whole form, checked where only the background
// lies, over the two banners, the answer box and the picture buttons. The grab is saved into
// the build folder (its path is printed) for a person to look at.

#include "gif/TGIFImage.h"
#include "platform/JpegReader.h"
#include "platform/qt/BitmapImage.h"
#include "platform/qt/ControlPeer.h"
#include "resources/Artwork.h"
#include "ui/Unit1.h"

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int ClientWidth = 600;
constexpr int ClientHeight = 349;
constexpr int GradientHeight = 350;

// Row y of the background shows green 254 - k, k the largest of 0..254 with
// Trunc(70k / 51) <= y (70 / 51 is 350 / 255 in lowest terms).
int BackgroundGreen(int y) {
    int k = 0;
    while (k < 254 && 70 * (k + 1) / 51 <= y) {
        ++k;
    }
    return 254 - k;
}

QRgb Background(int y) {
    return qRgb(0, BackgroundGreen(y), 0);
}

std::string Describe(QRgb pixel) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d, %d, %d)", qRed(pixel), qGreen(pixel), qBlue(pixel));
    return text;
}

QImage Grab(TForm1& form) {
    return Widget(form)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class WindowPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        form_.Show();
        grab_ = Grab(form_);
        ASSERT_EQ(grab_.size(), QSize(ClientWidth, ClientHeight));
    }

    // Every pixel of the rectangle must show the background.
    void ExpectBackground(const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (grab_.pixel(x, y) != Background(y)) {
                    FAIL() << "at " << x << ", " << y << ": " << Describe(grab_.pixel(x, y))
                           << ", expected " << Describe(Background(y));
                }
            }
        }
    }

    TForm1 form_;
    QImage grab_;
};

TEST_F(WindowPictureTest, SavesTheGrabForAPersonToLookAt) {
    const std::string path = std::string(ZAHLORIN_TEST_OUTPUT_DIR) + "/window-offscreen.png";
    ASSERT_TRUE(grab_.save(QString::fromStdString(path), "PNG"));
    std::printf("window grab saved as %s\n", path.c_str());
}

// Left of every control (columns 0..11), right of every control (583..599) and along the
// bottom edge outside the home-page banner and the counter panel, only the gradient shows,
// down to the last row: no strip of the window colour remains.
TEST_F(WindowPictureTest, TheBackgroundShowsTheDerivedGreenInEveryRow) {
    ExpectBackground(QRect(0, 0, 12, ClientHeight));
    ExpectBackground(QRect(583, 0, ClientWidth - 583, ClientHeight));
    ExpectBackground(QRect(0, 342, 45, ClientHeight - 342));
    ExpectBackground(QRect(395, 342, ClientWidth - 395, ClientHeight - 342));
    EXPECT_EQ(grab_.pixel(0, 0), qRgb(0, 254, 0));
    EXPECT_EQ(grab_.pixel(ClientWidth - 1, ClientHeight - 1), qRgb(0, 0, 0));
}

// The transparent labels show the gradient through where their text is not: in each label's
// rectangle a pixel is either the row's background or a glyph's (which mixes in yellow or
// red), never the window colour.
TEST_F(WindowPictureTest, TransparentLabelsShowTheGradientThrough) {
    for (TLabel* label : {form_.Label1, form_.Label2, form_.Label3, form_.Label9}) {
        SCOPED_TRACE(label->Name());
        const QRect area(label->Left(), label->Top(), label->Width(), label->Height());
        int background = 0;
        int other = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = grab_.pixel(x, y);
                if (pixel == Background(y)) {
                    ++background;
                } else if (qRed(pixel) == 0) {
                    ADD_FAILURE() << "at " << x << ", " << y << ": " << Describe(pixel);
                    return;
                } else {
                    ++other;
                }
            }
        }
        EXPECT_GT(background, other) << "most of a label is the background around its text";
        EXPECT_GT(other, 0) << "and the text shows";
    }
}

// The title banner is drawn opaque: where the GIF has its transparent index (235, black in
// its palette) the window is black, elsewhere it shows the banner's own colours.
TEST_F(WindowPictureTest, TheTitleBannerIsAnOpaqueBlackBoxWithItsLettering) {
    auto* gif = dynamic_cast<TGIFImage*>(form_.Image2->Picture().Graphic());
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(gif->FrameCount(), 1);
    const TBitmap* frame = gif->Frame(0);
    ASSERT_EQ(frame->BitsPerPixel(), 8);
    const QPoint at(form_.Image2->Left(), form_.Image2->Top());
    ASSERT_EQ(at, QPoint(93, 8));
    int black = 0;
    for (int y = 0; y < 60; ++y) {
        const std::uint8_t* row = frame->ScanLine(y);
        for (int x = 0; x < 400; ++x) {
            const QRgb seen = grab_.pixel(at.x() + x, at.y() + y);
            const QRgb expected = row[x] == 235 ? qRgb(0, 0, 0) : frame->ColorTableEntry(row[x]);
            if (seen != (expected | 0xFF000000U)) {
                FAIL() << "banner pixel " << x << ", " << y << " (index " << int(row[x])
                       << "): " << Describe(seen) << ", expected " << Describe(expected);
            }
            black += row[x] == 235 ? 1 : 0;
        }
    }
    EXPECT_GT(black, 400 * 60 / 2) << "the black ground covers most of the banner";
}

// The home-page banner shows its first 48 rows exactly as decoded; its last two rows lie
// below the client area.
TEST_F(WindowPictureTest, TheHomepageBannerLosesItsLastTwoRowsAtTheEdge) {
    EXPECT_EQ(QRect(form_.Image1->Left(), form_.Image1->Top(), form_.Image1->Width(),
                    form_.Image1->Height()),
              QRect(45, 301, 350, 50));
    const QImage banner = ImageOf(ReadJpeg(Artwork::HomepageBanner()));
    ASSERT_EQ(banner.size(), QSize(350, 50));
    for (int y = 0; y < ClientHeight - 301; ++y) {
        for (int x = 0; x < 350; ++x) {
            if (grab_.pixel(45 + x, 301 + y) != banner.pixel(x, y)) {
                FAIL() << "banner pixel " << x << ", " << y << ": "
                       << Describe(grab_.pixel(45 + x, 301 + y)) << ", expected "
                       << Describe(banner.pixel(x, y));
            }
        }
    }
}

TEST_F(WindowPictureTest, TheEmptyAnswerBoxIsSolidGreen) {
    // Inside the box's sunken border.
    for (int y = 80; y < 77 + 117 - 3; ++y) {
        for (int x = 308; x < 305 + 152 - 3; ++x) {
            if (grab_.pixel(x, y) != qRgb(0, 128, 0)) {
                FAIL() << "at " << x << ", " << y << ": " << Describe(grab_.pixel(x, y));
            }
        }
    }
}

// A glyph lies against the left edge of the face, inside the 2-pixel frame, centred
// vertically (3 rows above and below in a 36-pixel button), one pixel further right and down
// while pressed; its bottom-left pixel shows the face colour.
TEST_F(WindowPictureTest, PictureButtonsShowTheirGlyphsOnTheFace) {
    struct Case {
        TSpeedButton* Button;
        Artwork::Bytes Glyph;
    };
    for (const Case& c : {Case{form_.SpeedButton1, Artwork::TableGlyph(2)},
                          Case{form_.SpeedButton8, Artwork::TableGlyph(9)},
                          Case{form_.SpeedButton9, Artwork::LimitGlyph(10)},
                          Case{form_.SpeedButton10, Artwork::LimitGlyph(20)}}) {
        SCOPED_TRACE(c.Button->Name());
        QImage glyph;
        ASSERT_TRUE(glyph.loadFromData(c.Glyph.data(), static_cast<int>(c.Glyph.size()), "BMP"));
        glyph = glyph.convertToFormat(QImage::Format_RGB32);
        auto* widget = qobject_cast<QAbstractButton*>(Widget(*c.Button));
        ASSERT_NE(widget, nullptr);
        const QRgb face = widget->palette().color(QPalette::Button).rgb();
        for (const bool down : {false, true}) {
            SCOPED_TRACE(down ? "pressed" : "up");
            widget->setDown(down);
            const QImage button = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const int shift = down ? 1 : 0;
            for (int y = 0; y < glyph.height(); ++y) {
                for (int x = 0; x < glyph.width(); ++x) {
                    const bool corner = x == 0 && y == glyph.height() - 1;
                    const QRgb expected = corner ? face : glyph.pixel(x, y);
                    const QRgb seen = button.pixel(2 + shift + x, 3 + shift + y);
                    if (seen != expected) {
                        FAIL() << "glyph pixel " << x << ", " << y << ": " << Describe(seen)
                               << ", expected " << Describe(expected);
                    }
                }
            }
            if (!down) {
                // The face column right of the glyph.
                EXPECT_EQ(button.pixel(2 + glyph.width(), 18), face);
            }
        }
        widget->setDown(false);
    }
}

} // namespace
