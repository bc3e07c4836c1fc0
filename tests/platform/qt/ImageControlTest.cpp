// The picture control: it sizes itself to its picture, repaints when the picture changes (as
// an animation step does), counts as opaque only for an opaque picture that covers it, and
// survives a picture that cannot be drawn.
#include "platform/JpegReader.h"
#include "platform/TBitmap.h"
#include "platform/TForm.h"
#include "platform/TImage.h"
#include "platform/TJPEGImage.h"
#include "platform/TMemoryStream.h"
#include "platform/qt/BitmapImage.h"
#include "platform/qt/ControlPeer.h"
#include "resources/Artwork.h"

#include <QEvent>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Banner() {
    const auto banner = Artwork::HomepageBanner();
    return {banner.begin(), banner.end()};
}

void Load(TJPEGImage& jpeg, const Bytes& bytes) {
    TMemoryStream stream;
    stream.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    stream.SetPosition(0);
    jpeg.LoadFromStream(stream);
}

// The picture system knows the class while it lives.
struct Registration {
    Registration() { RegisterJPEGImage(); }
    ~Registration() { UnregisterJPEGImage(); }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
};

class PaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        Paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// A blue form of the given width with one auto-sized picture control at 10, 10.
struct PictureOnForm {
    TForm form;
    TImage image{form};

    explicit PictureOnForm(int width) {
        form.SetClientSize(width, 100);
        form.SetColor(clBlue);
        image.SetBounds(10, 10, 5, 5);
        image.SetAutoSize(true);
    }
};

QImage Solid(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

TEST(TImage, FollowsItsPictureInSizeOpacityAndPaint) {
    PictureOnForm on(200);
    TForm& form = on.form;
    TImage& image = on.image;
    auto bitmap = std::make_unique<TBitmap>();
    SetImage(*bitmap, Solid(40, 30, qRgb(255, 0, 0)));
    TBitmap* picture = bitmap.get();
    image.Picture().SetGraphic(std::move(bitmap));
    EXPECT_EQ(image.Width(), 40);
    EXPECT_EQ(image.Height(), 30);
    EXPECT_TRUE(Widget(image)->testAttribute(Qt::WA_OpaquePaintEvent));
    image.SetTransparent(true);
    EXPECT_TRUE(picture->Transparent()) << "passed on to the graphic";
    EXPECT_FALSE(Widget(image)->testAttribute(Qt::WA_OpaquePaintEvent));

    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Widget(form)));
    PaintCounter counter;
    Widget(image)->installEventFilter(&counter);
    SetImage(*picture, Solid(40, 30, qRgb(0, 255, 0))); // as an animation step would
    EXPECT_TRUE(QTest::qWaitFor([&counter] { return counter.Paints > 0; }))
        << "a change of the picture repaints the control";
    SetImage(*picture, Solid(60, 20, qRgb(0, 255, 0)));
    EXPECT_EQ(image.Width(), 60);
    EXPECT_EQ(image.Height(), 20);
    const QImage grab = Widget(form)->grab().toImage();
    EXPECT_EQ(grab.pixel(15, 15), qRgb(0, 255, 0));
    EXPECT_EQ(grab.pixel(15, 35), QColor(Qt::blue).rgb()) << "below the new picture";
}

// A picture control whose picture cannot be drawn shows what lies beneath it and reports the
// message on the standard error once, however often it is painted.
TEST(TImage, APictureControlReportsADamagedPictureOnceAndPaintsNothing) {
    const Registration registration;
    PictureOnForm on(400);
    TForm& form = on.form;
    TImage& image = on.image;
    const Bytes banner = Banner();
    TJPEGImage broken;
    Load(broken, Bytes(banner.begin(), banner.begin() + banner.size() / 2));
    image.Picture().Assign(&broken);
    EXPECT_EQ(image.Width(), 350) << "sized from the header";
    EXPECT_TRUE(Widget(image)->testAttribute(Qt::WA_OpaquePaintEvent));

    form.Show();
    testing::internal::CaptureStderr();
    const QImage first = Widget(form)->grab().toImage();
    const QImage second = Widget(form)->grab().toImage();
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_EQ(reported.rfind("zahlorin: Cannot read the JPEG image: ", 0), 0U) << reported;
    EXPECT_EQ(reported.find('\n'), reported.size() - 1) << "one line: " << reported;
    EXPECT_FALSE(Widget(image)->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(second.pixel(100, 30), QColor(Qt::blue).rgb()) << "the form shows beneath";

    // A good picture in the same control is drawn again.
    TJPEGImage good;
    Load(good, banner);
    image.Picture().Assign(&good);
    EXPECT_TRUE(Widget(image)->testAttribute(Qt::WA_OpaquePaintEvent));
    const QImage third = Widget(form)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(third.copy(10, 10, 350, 50), ImageOf(ReadJpeg(Artwork::HomepageBanner())));
}
