// The check boxes' classic box: a sunken edge around a white square, grey while pressed or
// disabled, with a black check mark of seven three-pixel columns while checked.
#include "platform/qt/CheckBoxStyle.h"
#include "platform/qt/Edges.h"
#include "platform/qt/SharedStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

namespace {

// Draws only the check box indicator for the given state, using the shared CheckBoxStyle, into a
// 13 x 13 image. The magenta fill shows any pixel the style leaves undrawn.
QImage Indicator(QStyle::State state) {
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 13, 13);
    option.palette = QApplication::palette();
    option.state = state;
    QImage image(13, 13, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    // No widget is passed, so the drawing depends only on the option's rectangle, palette and
    // state.
    SharedStyle<CheckBoxStyle>()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter,
                                                nullptr);
    return image;
}

// Counts the pixels equal to colour inside area, with both bounds inclusive. The default null
// QRect stands for the whole image.
int Count(const QImage& image, QRgb colour, QRect area = {}) {
    if (area.isNull()) {
        area = image.rect();
    }
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// Inside the edge.
const QRect Square(2, 2, 9, 9);

TEST(CheckBoxStyleTest, TheBoxIsASunkenWhiteSquareWithAMarkWhileChecked) {
    const QPalette palette = QApplication::palette();
    const QRgb white = palette.color(QPalette::Base).rgb();
    const QRgb mark = palette.color(QPalette::Text).rgb();
    const QRgb grey = palette.color(QPalette::Button).rgb();

    // This is the reference picture: the sunken edge alone on a 13 x 13 image. Each indicator's
    // two outer rings must match it pixel for pixel.
    QImage edge(13, 13, QImage::Format_RGB32);
    edge.fill(Qt::magenta);
    {
        QPainter painter(&edge);
        QRect box = edge.rect();
        DrawEdge(painter, box, SunkenEdge(palette));
    }

    const QStyle::State enabled = QStyle::State_Enabled;
    const QImage unchecked = Indicator(enabled | QStyle::State_Off);
    const QImage checked = Indicator(enabled | QStyle::State_On);
    for (const QImage* image : {&unchecked, &checked}) {
        for (int i = 0; i < 13; ++i) {
            // Rows and columns 0, 1, 11 and 12 form the two-pixel edge on every side. The 9 x 9
            // square between them is Square.
            for (int ring : {0, 1, 11, 12}) {
                EXPECT_EQ(image->pixel(i, ring), edge.pixel(i, ring));
                EXPECT_EQ(image->pixel(ring, i), edge.pixel(ring, i));
            }
        }
    }
    EXPECT_EQ(Count(unchecked, white, Square), 81);
    // Seven columns of three pixels make the 21 mark pixels. The remaining 60 of the square's 81
    // stay white.
    EXPECT_EQ(Count(checked, mark, Square), 21);
    EXPECT_EQ(Count(checked, white, Square), 81 - 21);
    // The mark's lowest point is the third column, four pixels further down than its top.
    EXPECT_EQ(checked.pixel(3 + 2, 3 + 4), mark);
    EXPECT_EQ(checked.pixel(3 + 2, 3 + 3), white);

    // Pressed but not checked, all 81 pixels of the square are grey, so nothing else is drawn
    // inside it.
    EXPECT_EQ(Count(Indicator(enabled | QStyle::State_Sunken | QStyle::State_Off), grey, Square),
              81)
        << "grey while pressed";
    // State_Enabled is missing here, which makes the box disabled.
    EXPECT_EQ(Count(Indicator(QStyle::State_Off), grey, Square), 81) << "and while disabled";
}

// Grabs the whole widget before and after checking. The count of mark-coloured pixels must grow by
// exactly the 21 of the mark, so checking changes nothing else of that colour.
TEST(CheckBoxStyleTest, ACheckBoxShowsTheMarkWhenChecked) {
    QCheckBox box("Erst mal einprägen !!");
    box.setStyle(SharedStyle<CheckBoxStyle>());
    box.resize(120, 17);
    const QRgb mark = box.palette().color(QPalette::Text).rgb();
    const int before = Count(box.grab().toImage(), mark);
    box.setChecked(true);
    EXPECT_EQ(Count(box.grab().toImage(), mark), before + 21);
}

} // namespace
