// The window at the scale that QT_SCALE_FACTOR sets (the test runs at 1, 1.5 and 2): grabs of the
// whole form, saved into the build folder for a person to look at, checked for the pictures at
// twice the size and for controls that stay in place with their captions whole.

#include "gif/TGIFImage.h"
#include "platform/JpegReader.h"
#include "platform/TBitmap.h"
#include "platform/TCanvas.h"
#include "platform/TForm.h"
#include "platform/TImage.h"
#include "platform/TMemoryStream.h"
#include "platform/TSpeedButton.h"
#include "platform/qt/BitmapImage.h"
#include "platform/qt/CanvasPeer.h"
#include "platform/qt/ControlPeer.h"
#include "resources/Artwork.h"
#include "ui/Unit1.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

double ExpectedScale() {
    const char* scale = std::getenv("QT_SCALE_FACTOR");
    return scale ? std::atof(scale) : 1.0;
}

std::string Describe(QRgb pixel) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d, %d, %d)", qRed(pixel), qGreen(pixel), qBlue(pixel));
    return text;
}

QImage DecodeGif(Artwork::Bytes bytes) {
    TMemoryStream stream;
    stream.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    stream.SetPosition(0);
    TGIFImage gif;
    gif.LoadFromStream(stream);
    QImage image(gif.Width(), gif.Height(), QImage::Format_RGB32);
    QPainter painter(&image);
    TCanvas canvas = CanvasOn(painter);
    canvas.StretchDraw(TRect{0, 0, gif.Width(), gif.Height()}, &gif);
    return image;
}

QImage DecodeBmp(Artwork::Bytes bytes) {
    QImage image;
    image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
    return image.convertToFormat(QImage::Format_RGB32);
}

// The share of 2 x 2 blocks (on even device pixels) whose four pixels are one colour: near 1
// for a picture doubled pixel by pixel, far lower for one drawn at twice the size.
double ShareOfUniformBlocks(const QImage& image, const QRect& area) {
    int uniform = 0;
    int blocks = 0;
    for (int y = area.top(); y + 1 <= area.bottom(); y += 2) {
        for (int x = area.left(); x + 1 <= area.right(); x += 2) {
            const QRgb p = image.pixel(x, y);
            uniform += p == image.pixel(x + 1, y) && p == image.pixel(x, y + 1) &&
                               p == image.pixel(x + 1, y + 1)
                           ? 1
                           : 0;
            ++blocks;
        }
    }
    return blocks ? double(uniform) / blocks : 0;
}

class WindowScaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        scale_ = ExpectedScale();
        form_.Show();
        ASSERT_DOUBLE_EQ(Widget(form_)->devicePixelRatioF(), scale_)
            << "QT_SCALE_FACTOR did not reach the window";
        const QPixmap pixmap = Widget(form_)->grab();
        grab_ = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
        grab_.setDevicePixelRatio(1);
    }

    // The device pixel of a logical point, as Qt places a control's top left corner.
    int Device(int logical) const { return static_cast<int>(std::lround(logical * scale_)); }
    QRect DeviceRect(const TControl& control) const {
        const QPoint at = Widget(control)->mapTo(Widget(form_), QPoint(0, 0));
        return {Device(at.x()), Device(at.y()), Device(control.Width()), Device(control.Height())};
    }
    bool LargeArtworkLoaded() const {
        bool any = form_.Image1->LargePicture() || form_.Image2->LargePicture();
        for (TSpeedButton* button : Buttons()) {
            any = any || button->LargeGlyph();
        }
        return any;
    }
    std::vector<TSpeedButton*> Buttons() const {
        return {form_.SpeedButton1, form_.SpeedButton2, form_.SpeedButton3, form_.SpeedButton4,
                form_.SpeedButton5, form_.SpeedButton6, form_.SpeedButton7, form_.SpeedButton8,
                form_.SpeedButton9, form_.SpeedButton10};
    }

    double scale_ = 1;
    TForm1 form_;
    QImage grab_;
};

TEST_F(WindowScaleTest, SavesTheGrabForAPersonToLookAt) {
    char name[64];
    std::snprintf(name, sizeof name, "/window-scale-%g.png", scale_);
    const std::string path = std::string(ZAHLORIN_TEST_OUTPUT_DIR) + name;
    ASSERT_TRUE(grab_.save(QString::fromStdString(path), "PNG"));
    std::printf("window grab at %g saved as %s\n", scale_, path.c_str());
    EXPECT_EQ(grab_.size(), QSize(Device(600), Device(349)));
}

// At 100 % the pictures of twice the size are neither read nor decoded; above it, every one
// has been read by the first paint.
TEST_F(WindowScaleTest, LargeArtworkIsLoadedOnlyAbove100Percent) {
    if (scale_ == 1) {
        EXPECT_FALSE(LargeArtworkLoaded());
        return;
    }
    ASSERT_NE(form_.Image1->LargePicture(), nullptr);
    ASSERT_NE(form_.Image2->LargePicture(), nullptr);
    EXPECT_EQ(form_.Image1->LargePicture()->Width(), 700);
    EXPECT_EQ(form_.Image2->LargePicture()->Height(), 120);
    for (TSpeedButton* button : Buttons()) {
        SCOPED_TRACE(button->Name());
        ASSERT_NE(button->LargeGlyph(), nullptr);
        EXPECT_EQ(button->LargeGlyph()->Width(), 2 * button->Glyph().Width());
    }
}

// Every control keeps its design place in logical pixels, and so its device place is the
// design place times the scale.
TEST_F(WindowScaleTest, ControlsStayInPlace) {
    struct Place {
        TControl* Control;
        QRect Design;
    };
    for (const Place& p :
         {Place{form_.Image1, {45, 301, 350, 50}}, Place{form_.Image2, {93, 8, 400, 60}},
          Place{form_.Edit1, {305, 77, 152, 117}}, Place{form_.Button4, {476, 89, 105, 25}},
          Place{form_.Panel1, {13, 263, 421, 32}}, Place{form_.Panel3, {15, 205, 566, 50}},
          Place{form_.Label4, {305, 80, 151, 115}}, Place{form_.CheckBox1, {11, 40, 114, 17}},
          Place{form_.SpeedButton9, {428, 7, 61, 36}}}) {
        SCOPED_TRACE(p.Control->Name());
        EXPECT_EQ(
            QRect(p.Control->Left(), p.Control->Top(), p.Control->Width(), p.Control->Height()),
            p.Design);
        EXPECT_EQ(Widget(*p.Control)->geometry(), p.Design);
    }
}

// At 200 % the banners show the large pictures pixel for pixel (the home-page banner down to
// the client area's edge), not 2 x 2 blocks; at 150 % they are the large pictures scaled
// down, so they are not blocks either.
TEST_F(WindowScaleTest, BannersAreDrawnFromTheLargeArtwork) {
    const QRect title = DeviceRect(*form_.Image2);
    const QRect homepage = DeviceRect(*form_.Image1).intersected(grab_.rect());
    if (scale_ == 1) {
        GTEST_SKIP() << "at 100 % the window picture test checks the banners";
    }
    EXPECT_LT(ShareOfUniformBlocks(grab_, title), 0.95) << "title banner";
    EXPECT_LT(ShareOfUniformBlocks(grab_, homepage), 0.8) << "home-page banner";
    if (scale_ != 2) {
        return;
    }
    const QImage gif = DecodeGif(Artwork::TitleBanner2x());
    const QImage jpeg =
        ImageOf(ReadJpeg(Artwork::HomepageBanner2x())).convertToFormat(QImage::Format_RGB32);
    struct Banner {
        const char* Name;
        QRect Area;
        QImage Picture;
    };
    for (const Banner& b : {Banner{"title", title, gif}, Banner{"home page", homepage, jpeg}}) {
        SCOPED_TRACE(b.Name);
        for (int y = 0; y < b.Area.height(); ++y) {
            for (int x = 0; x < b.Area.width(); ++x) {
                const QRgb seen = grab_.pixel(b.Area.x() + x, b.Area.y() + y);
                if (seen != b.Picture.pixel(x, y)) {
                    FAIL() << "pixel " << x << ", " << y << ": " << Describe(seen) << ", expected "
                           << Describe(b.Picture.pixel(x, y));
                }
            }
        }
    }
}

// At 200 % a picture button shows its large glyph pixel for pixel at the place of the small
// one (2 device pixels of frame, 3 logical rows above it), its 2 x 2 corner showing the face.
TEST_F(WindowScaleTest, PictureButtonsShowTheLargeGlyphs) {
    if (scale_ != 2) {
        GTEST_SKIP() << "pixel for pixel at 200 % only";
    }
    struct Case {
        TSpeedButton* Button;
        Artwork::Bytes Glyph;
    };
    for (const Case& c : {Case{form_.SpeedButton1, Artwork::TableGlyph2x(2)},
                          Case{form_.SpeedButton9, Artwork::LimitGlyph2x(10)}}) {
        SCOPED_TRACE(c.Button->Name());
        const QImage glyph = DecodeBmp(c.Glyph);
        ASSERT_EQ(glyph.size(), QSize(2 * c.Button->Glyph().Width(), 60));
        const QRect button = DeviceRect(*c.Button);
        const QRgb face = Widget(*c.Button)->palette().color(QPalette::Button).rgb();
        for (int y = 0; y < glyph.height(); ++y) {
            for (int x = 0; x < glyph.width(); ++x) {
                const bool corner = x < 2 && y >= glyph.height() - 2;
                const QRgb expected = corner ? face : glyph.pixel(x, y);
                const QRgb seen = grab_.pixel(button.x() + 4 + x, button.y() + 6 + y);
                if (seen != expected) {
                    FAIL() << "glyph pixel " << x << ", " << y << ": " << Describe(seen)
                           << ", expected " << Describe(expected);
                }
            }
        }
    }
}

// The window background is painted at the device's resolution: its 350 logical rows are 525
// device rows at 150 % and 700 at 200 %, and device row y shows green 254 - k, k the largest of
// 0..254 with Trunc(k * rows / 255) <= y, as a gradient of that many rows at 100 % (worked out
// here in whole numbers, not from the band painting).
TEST_F(WindowScaleTest, TheGradientHasARowOfItsOwnOnEveryDeviceRow) {
    const int rows = Device(350);
    for (const int x : {Device(2), Device(595)}) {
        for (int y = 0; y < grab_.height(); ++y) {
            int k = 0;
            while (k < 254 && (k + 1) * rows / 255 <= y) {
                ++k;
            }
            const QRgb seen = grab_.pixel(x, y);
            if (seen != qRgb(0, 254 - k, 0)) {
                FAIL() << "column " << x << ", row " << y << ": " << Describe(seen)
                       << ", expected green " << 254 - k << " of " << rows << " rows";
            }
        }
    }
}

// The ink of a caption drawn in its control's font at the device's scale, in logical pixels:
// it must fit inside the room the control has for it, or the control cuts it.
QSizeF InkSize(const QFont& font, const QString& text, double scale) {
    QImage image(int(2000 * scale), int(300 * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(100, 200), text);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] != qRgb(255, 255, 255)) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return QSizeF(ink.width() / scale, ink.height() / scale);
}

TEST_F(WindowScaleTest, NoCaptionIsCut) {
    struct Caption {
        QWidget* Widget;
        QString Text;
        int Room; // width left for the text inside the control
    };
    std::vector<Caption> captions;
    for (TLabel* label : {form_.Label1, form_.Label2, form_.Label3, form_.Label5, form_.Label7,
                          form_.Label8, form_.Label9, form_.Label10}) {
        auto* widget = qobject_cast<QLabel*>(Widget(*label));
        ASSERT_NE(widget, nullptr);
        captions.push_back({widget, widget->text(), widget->width()});
    }
    for (TButton* button : {form_.Button1, form_.Button2, form_.Button4}) {
        auto* widget = qobject_cast<QPushButton*>(Widget(*button));
        ASSERT_NE(widget, nullptr);
        captions.push_back({widget, widget->text().remove('&'), widget->width() - 4});
    }
    auto* check = qobject_cast<QCheckBox*>(Widget(*form_.CheckBox1));
    ASSERT_NE(check, nullptr);
    captions.push_back({check, check->text(), check->width() - 17});
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.Text.toStdString());
        const QSizeF ink = InkSize(c.Widget->font(), c.Text, scale_);
        EXPECT_LE(ink.width(), c.Room);
        EXPECT_LE(ink.height(), c.Widget->height());
    }
}

// The rules of a large picture, on a small form of its own: a red 4 x 2 picture whose large
// picture is blue 8 x 4. At 100 % the large one is never made; above it, it is made once and
// drawn over the picture's area; if making it fails, the picture is drawn and the loader is
// not asked again. A new graphic in the picture drops the large one.
QImage Solid(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

struct SmallForm {
    TForm form;
    TImage image{form};
    int loads = 0;

    explicit SmallForm(bool failing) {
        form.SetClientSize(20, 20);
        form.SetColor(clWhite);
        image.SetBounds(2, 2, 4, 2);
        auto small = std::make_unique<TBitmap>();
        SetImage(*small, Solid(4, 2, qRgb(255, 0, 0)));
        image.Picture().SetGraphic(std::move(small));
        image.SetLargePicture([this, failing](TPicture& large) {
            ++loads;
            if (failing) {
                throw Exception("no large picture");
            }
            auto bitmap = std::make_unique<TBitmap>();
            SetImage(*bitmap, Solid(8, 4, qRgb(0, 0, 255)));
            large.SetGraphic(std::move(bitmap));
        });
        form.Show();
    }
    // The colour in the middle of the picture's area.
    QRgb Middle() {
        QImage grab = Widget(form)->grab().toImage();
        grab.setDevicePixelRatio(1);
        const double scale = Widget(form)->devicePixelRatioF();
        return grab.pixel(int(4 * scale), int(3 * scale)) | 0xFF000000U;
    }
};

TEST(LargePicture, IsMadeOnlyAbove100PercentAndOnce) {
    SmallForm small(false);
    const bool above = ExpectedScale() > 1;
    EXPECT_EQ(small.Middle(), above ? qRgb(0, 0, 255) : qRgb(255, 0, 0));
    EXPECT_EQ(small.Middle(), above ? qRgb(0, 0, 255) : qRgb(255, 0, 0));
    EXPECT_EQ(small.loads, above ? 1 : 0);
    EXPECT_EQ(small.image.LargePicture() != nullptr, above);

    auto other = std::make_unique<TBitmap>();
    SetImage(*other, Solid(4, 2, qRgb(0, 255, 0)));
    small.image.Picture().SetGraphic(std::move(other));
    EXPECT_EQ(small.image.LargePicture(), nullptr) << "dropped with the graphic it belonged to";
    EXPECT_EQ(small.Middle(), qRgb(0, 255, 0));
}

TEST(LargePicture, ThatFailsLeavesThePictureDrawn) {
    SmallForm small(true);
    EXPECT_EQ(small.Middle(), qRgb(255, 0, 0));
    EXPECT_EQ(small.Middle(), qRgb(255, 0, 0));
    EXPECT_EQ(small.loads, ExpectedScale() > 1 ? 1 : 0);
}

} // namespace
