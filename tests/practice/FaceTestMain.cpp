// Test main of the practice-rule tests, in every backend's build: the application object of
// the platform's backend, and the program's picture classes.

#include "platform/TApplication.h"
#include "ui/Startup.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the cases (test discovery, also while building) needs no display.
    const bool listing = GTEST_FLAG_GET(list_tests);
    if (!listing) {
        Application->Initialize();
    }
    RegisterPictureClasses(); // the window design names its pictures' classes
    const int result = RUN_ALL_TESTS();
    if (!listing) {
        // With no form of the application's own, its run only takes the toolkit down, in
        // order, before the program's static objects go.
        Application->Run();
    }
    ShutDown();
    return result;
}
