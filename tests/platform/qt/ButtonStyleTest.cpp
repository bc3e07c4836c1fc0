// The push buttons' classic face: a raised edge that sinks while the button is down, the
// caption moving with it, and a dotted focus frame only while the button has the focus.
#include "platform/qt/ButtonStyle.h"
#include "platform/qt/Edges.h"
#include "platform/qt/FontSubstitutes.h"
#include "platform/qt/SharedStyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// As in the window: the caption in the controls' font, and a second control to take the
// focus first.
struct StyledButton {
    QWidget window;
    QPushButton* other = new QPushButton("Weiter", &window);
    QPushButton* button = new QPushButton("Keine lust mehr !!!!", &window);

    StyledButton() {
        QFont font = SubstituteFont("MS Sans Serif");
        font.setPixelSize(11);
        button->setFont(font);
        button->setStyle(SharedStyle<ButtonStyle>());
        button->setGeometry(10, 10, 121, 25);
        other->setGeometry(10, 40, 121, 25);
        window.resize(150, 80);
    }
};

// The edge as it should be, drawn on its own.
QImage Edge(QSize size, const EdgeColours& colours) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    QRect rect = image.rect();
    DrawEdge(painter, rect, colours);
    return image;
}

void ExpectEdge(const QImage& grab, const EdgeColours& colours) {
    const QImage expected = Edge(grab.size(), colours);
    for (int x = 0; x < grab.width(); ++x) {
        for (int y : {0, 1, grab.height() - 2, grab.height() - 1}) {
            ASSERT_EQ(grab.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
        }
    }
    for (int y = 0; y < grab.height(); ++y) {
        for (int x : {0, 1, grab.width() - 2, grab.width() - 1}) {
            ASSERT_EQ(grab.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
        }
    }
}

// The left-most column of the caption's ink.
int CaptionLeft(const QImage& grab, QRgb face) {
    for (int x = 4; x < grab.width() - 4; ++x) {
        for (int y = 4; y < grab.height() - 4; ++y) {
            if (grab.pixel(x, y) != face) {
                return x;
            }
        }
    }
    return -1;
}

TEST(ButtonStyleTest, TheEdgeIsRaisedAndSinksWhileTheButtonIsDown) {
    StyledButton styled;
    const QPalette& palette = styled.button->palette();
    const QRgb face = palette.color(QPalette::Button).rgb();

    const QImage up = styled.button->grab().toImage();
    ExpectEdge(up, ButtonEdge(palette, false));
    EXPECT_EQ(up.pixel(3, 3), face);

    styled.button->setDown(true);
    const QImage down = styled.button->grab().toImage();
    ExpectEdge(down, ButtonEdge(palette, true));
    EXPECT_EQ(CaptionLeft(down, face), CaptionLeft(up, face) + 1) << "the caption moves too";
}

TEST(ButtonStyleTest, ADottedFrameShowsOnlyWithTheFocus) {
    StyledButton styled;
    styled.window.show();
    QApplication::setActiveWindow(&styled.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&styled.window));
    styled.other->setFocus();
    const QRgb face = styled.button->palette().color(QPalette::Button).rgb();
    const auto dotsOnTopRow = [&] {
        const QImage grab = styled.button->grab().toImage();
        int dots = 0;
        for (int x = 4; x < grab.width() - 4; ++x) {
            dots += grab.pixel(x, 4) != face ? 1 : 0;
        }
        return dots;
    };
    EXPECT_EQ(dotsOnTopRow(), 0);
    styled.button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(styled.button->hasFocus());
    const int width = styled.button->width() - 8;
    EXPECT_NEAR(dotsOnTopRow(), width / 2, 1) << "every other pixel";
}

} // namespace
