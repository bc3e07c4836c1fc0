// The answer box's own caret and border: the caret stands where Qt's own caret would, blinks
// only while the box has the focus, and painting it starts no threads; the border is the
// two-pixel sunken edge around the box colour.
#include "platform/qt/EditWidget.h"
#include "platform/qt/FontSubstitutes.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const QColor Green(0, 128, 0);
const QColor Yellow(255, 255, 0);

// A box as the window has it: the question's font, 152 x 117, yellow on green, margins two.
void StyleLikeTheAnswerBox(QLineEdit& box) {
    QFont font = SubstituteFont("Times New Roman");
    font.setPixelSize(96);
    font.setBold(true);
    box.setFont(font);
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, Green);
    palette.setColor(QPalette::Text, Yellow);
    box.setPalette(palette);
    box.setGeometry(10, 10, 152, 117);
}

// A window holding one box, shown, active and with the box focused.
struct FocusedBox {
    QWidget window;
    QLineEdit* box;

    explicit FocusedBox(std::unique_ptr<QLineEdit> made) : box(made.release()) {
        window.resize(200, 150);
        box->setParent(&window);
        StyleLikeTheAnswerBox(*box);
        window.show();
        QApplication::setActiveWindow(&window);
        box->setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_TRUE(box->hasFocus());
    }
};

// The columns of one row that differ from the box colour.
std::vector<int> MarkedColumns(const QImage& image, int row) {
    std::vector<int> columns;
    for (int x = 2; x < image.width() - 2; ++x) {
        if (QColor(image.pixel(x, row)) != Green) {
            columns.push_back(x);
        }
    }
    return columns;
}

int ThreadCount() {
    return static_cast<int>(
        QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

TEST(EditBoxTest, TheCaretStandsWhereQtsOwnCaretWould) {
    for (const char* text : {"", "7", "21", "180"}) {
        SCOPED_TRACE(text);
        FocusedBox ours(std::make_unique<EditWidget>(nullptr));
        ours.box->setText(text);
        const QImage image = ours.box->grab().toImage();
        // Read after the paint, which scrolls the text to keep the caret in view.
        const QRect caret = static_cast<EditWidget*>(ours.box)->CaretRect();
        ASSERT_FALSE(caret.isEmpty());
        // Below the baseline, where digits have no ink, the caret is all that is drawn.
        const int row = caret.bottom() - 3;

        auto reference = std::make_unique<QLineEdit>();
        reference->setFrame(false);
        reference->setTextMargins(2, 2, 2, 2);
        FocusedBox qt(std::move(reference));
        qt.box->setText(text);
        const std::vector<int> expected = MarkedColumns(qt.box->grab().toImage(), row);
        EXPECT_EQ(MarkedColumns(image, row), expected);
        EXPECT_EQ(MarkedColumns(image, row), std::vector<int>{caret.left()});
        EXPECT_EQ(QColor(image.pixel(caret.left(), row)), QColor(255, 127, 255))
            << "the inverse of the box colour";
        EXPECT_EQ(QColor(image.pixel(caret.left(), caret.top())), QColor(255, 127, 255));
    }
}

TEST(EditBoxTest, TheBorderIsASunkenEdgeAroundTheBoxColour) {
    FocusedBox ours(std::make_unique<EditWidget>(nullptr));
    const QImage image = ours.box->grab().toImage();
    const QPalette& palette = ours.box->palette();
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    const auto colour = [&](QPalette::ColorRole role) { return palette.color(role).rgb(); };
    // Dark above and to the left, light below and to the right, two pixels deep.
    EXPECT_EQ(image.pixel(40, 0), colour(QPalette::Dark));
    EXPECT_EQ(image.pixel(0, 40), colour(QPalette::Dark));
    EXPECT_EQ(image.pixel(40, 1), colour(QPalette::Shadow));
    EXPECT_EQ(image.pixel(1, 40), colour(QPalette::Shadow));
    EXPECT_EQ(image.pixel(40, bottom), colour(QPalette::Light));
    EXPECT_EQ(image.pixel(right, 40), colour(QPalette::Light));
    EXPECT_EQ(QColor(image.pixel(40, 2)), Green);
    EXPECT_EQ(QColor(image.pixel(right - 2, bottom - 2)), Green);
}

TEST(EditBoxTest, TheCaretBlinksOnlyWhileTheBoxHasTheFocus) {
    QApplication::setCursorFlashTime(60);
    FocusedBox ours(std::make_unique<EditWidget>(nullptr));
    auto* box = static_cast<EditWidget*>(ours.box);
    const int row = box->CaretRect().bottom() - 3; // below the digits' baseline
    const auto caretShows = [&] { return !MarkedColumns(box->grab().toImage(), row).empty(); };

    EXPECT_TRUE(caretShows()) << "shown as the box gets the focus";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !caretShows(); }, 2000)) << "blinks off";
    EXPECT_TRUE(QTest::qWaitFor(caretShows, 2000)) << "and on again";

    ASSERT_TRUE(QTest::qWaitFor([&] { return !caretShows(); }, 2000));
    QTest::keyClick(box, Qt::Key_4);
    EXPECT_TRUE(caretShows()) << "typing shows it at once";

    box->clearFocus();
    EXPECT_TRUE(box->CaretRect().isEmpty());
    QTest::qWait(100);
    EXPECT_FALSE(caretShows()) << "no caret without the focus";
    QApplication::setCursorFlashTime(1000);
}

// Qt's own caret in a box this tall is painted by a pool of threads that the first paint
// would start; ours is a plain fill.
TEST(EditBoxTest, PaintingTheFocusedBoxStartsNoThread) {
    const int before = ThreadCount();
    FocusedBox ours(std::make_unique<EditWidget>(nullptr));
    ours.box->setText("21");
    ours.window.repaint();
    (void)ours.box->grab();
    EXPECT_EQ(ThreadCount(), before);
}

} // namespace
