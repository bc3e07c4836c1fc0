// The Qt backend's timer: it runs only where an application object runs Qt's event loop.

#include "platform/TTimer.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

TEST(TTimer, RunsOnlyWithAnEventLoop) {
    TTimer Timer;
    Timer.SetInterval(10);
    EXPECT_FALSE(Timer.Active()); // no application object in this test program
    int Argc = 1;
    char Name[] = "platform_tests";
    char* Argv[] = {Name, nullptr};
    QCoreApplication App(Argc, Argv);
    Timer.SetEnabled(true);
    EXPECT_TRUE(Timer.Active());
    Timer.SetInterval(0);
    EXPECT_FALSE(Timer.Active());
}

} // namespace
