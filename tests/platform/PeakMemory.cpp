/*
 * Reports the process's peak memory in whole MiB from the source the target platform offers: the
 * peak working set on Windows, the heap size under Emscripten, and the maximum resident set from
 * getrusage elsewhere. A failed read throws std::runtime_error.
 */
#include "PeakMemory.h"

#include <stdexcept>

#ifdef _WIN32
#include <windows.h>

#include <psapi.h>
#elif defined(__EMSCRIPTEN__)
#include <emscripten/heap.h>
#else
#include <sys/resource.h>
#endif

long PeakMiB() {
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS Counters{};
    // The structure's size must be stored in cb before the call.
    Counters.cb = sizeof Counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &Counters, sizeof Counters))
        throw std::runtime_error("the process's memory counters cannot be read");
    return static_cast<long>(Counters.PeakWorkingSetSize / (1024 * 1024));
#elif defined(__EMSCRIPTEN__)
    // WebAssembly memory grows and never shrinks: its size is the peak.
    return static_cast<long>(emscripten_get_heap_size() / (1024 * 1024));
#else
    rusage Usage{};
    if (getrusage(RUSAGE_SELF, &Usage) != 0)
        throw std::runtime_error("the process's memory counters cannot be read");
    // The division by 1024 treats ru_maxrss as kibibytes.
    return Usage.ru_maxrss / 1024;
#endif
}
