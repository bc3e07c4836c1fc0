#pragma once

// The time limits of the Windows test programs' waits, which end as soon as what they wait for
// holds: on a native machine as given, stretched by ZAHLORIN_DRIVER_PATIENCE (a whole factor,
// 1 unless set) where every program runs slower, as under the 32-bit emulator.

#include <windows.h>

#include <cstdlib>

inline DWORD Limit(int milliseconds) {
    static const int factor = [] {
        const char* text = std::getenv("ZAHLORIN_DRIVER_PATIENCE");
        const int value = text ? std::atoi(text) : 1;
        return value >= 1 && value <= 100 ? value : 1;
    }();
    return static_cast<DWORD>(milliseconds) * static_cast<DWORD>(factor);
}
