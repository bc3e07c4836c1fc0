#include "platform/win32/ControlPeer.h"

HCURSOR CursorFor(TCursor cursor) {
    switch (cursor) {
    case crIBeam:
        return ::LoadCursorA(nullptr, IDC_IBEAM);
    case crHandPoint:
        return ::LoadCursorA(nullptr, IDC_HAND);
    case crDefault:
        break;
    }
    return nullptr;
}
