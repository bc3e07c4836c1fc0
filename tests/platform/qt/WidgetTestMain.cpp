// GoogleTest main for tests that create widgets: they need a QApplication first.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // CTest lists the cases by running this program without the test environment; the
    // offscreen platform lets it start without a display then too.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
