#include "platform/TTimer.h"

void TTimer::SetInterval(unsigned Value) {
    FInterval = Value;
    Update();
}

void TTimer::SetEnabled(bool Value) {
    FEnabled = Value;
    Update();
}
