#include "platform/TApplication.h"

namespace {
TApplication TheApplication;
}

TApplication* Application = &TheApplication;
