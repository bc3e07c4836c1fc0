// Test main of the window and practice-rule tests: they run on Qt's offscreen platform, with
// the program's picture classes.

#include "ui/Startup.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Test discovery runs this program at build time too, where no display may be set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    RegisterPictureClasses(); // the window design names its pictures' classes
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
