// The main block: start-up of the program.

#include "platform/TApplication.h"
#include "ui/Startup.h"

int main() {
    StartUp(ZAHLORIN_VERSION);
    Application->Run();
    ShutDown();
    return 0;
}
