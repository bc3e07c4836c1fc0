#include "PeakMemory.h"

#include <stdexcept>

#ifdef _WIN32
#include <windows.h>

#include <psapi.h>
#else
#include <sys/resource.h>
#endif

long PeakMiB() {
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS Counters{};
    Counters.cb = sizeof Counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &Counters, sizeof Counters))
        throw std::runtime_error("the process's memory counters cannot be read");
    return static_cast<long>(Counters.PeakWorkingSetSize / (1024 * 1024));
#else
    rusage Usage{};
    if (getrusage(RUSAGE_SELF, &Usage) != 0)
        throw std::runtime_error("the process's memory counters cannot be read");
    return Usage.ru_maxrss / 1024;
#endif
}
