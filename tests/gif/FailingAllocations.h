#pragma once

#include <cstddef>

// While one lives, every operator new of From bytes or more raises std::bad_alloc. The test
// binary that links FailingAllocations.cpp replaces the global operator new for this, with
// malloc beneath, which AddressSanitizer still watches.
struct TFailingAllocations {
    explicit TFailingAllocations(std::size_t From);
    ~TFailingAllocations();
    TFailingAllocations(const TFailingAllocations&) = delete;
    TFailingAllocations& operator=(const TFailingAllocations&) = delete;
};
