// Test main of the window and practice-rule tests in a build without Qt: the application
// object of the platform's backend, and the program's picture classes.

#include "platform/TApplication.h"
#include "ui/Startup.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    Application->Initialize();
    RegisterPictureClasses(); // the window design names its pictures' classes
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
