/*
 * Replaces the global operator new and delete so that a test can make large allocations fail.
 * While a TFailingAllocations lives, FailFrom is nonzero, and any request of that many bytes or
 * more throws std::bad_alloc before the heap is touched. Smaller requests go to malloc or to the
 * aligned allocator, and each delete form frees with the matching function.
 */
#include "FailingAllocations.h"

#include <cstdlib>
#include <new>
#ifdef _WIN32
#include <malloc.h>
#endif

namespace {

// Zero turns failing off; the constructor sets the threshold and the destructor puts it back to
// zero.
std::size_t FailFrom = 0;

// Windows' C run-time has no aligned_alloc; its aligned blocks go back through _aligned_free.
void* AllocateAligned(std::size_t Align, std::size_t Size) {
#ifdef _WIN32
    return _aligned_malloc(Size, Align);
#else
    // aligned_alloc wants a size that is a multiple of Align, so Size is rounded up: Size 10 with
    // Align 16 asks for 16.
    return std::aligned_alloc(Align, (Size + Align - 1) / Align * Align);
#endif
}

void FreeAligned(void* Block) {
#ifdef _WIN32
    _aligned_free(Block);
#else
    std::free(Block);
#endif
}

} // namespace

TFailingAllocations::TFailingAllocations(std::size_t From) {
    FailFrom = From;
}

TFailingAllocations::~TFailingAllocations() {
    FailFrom = 0;
}

void* operator new(std::size_t Size) {
    if (FailFrom != 0 && Size >= FailFrom)
        throw std::bad_alloc();
    // A zero-byte request asks malloc for one byte, so that a null result always means real
    // failure.
    if (void* Block = std::malloc(Size == 0 ? 1 : Size))
        return Block;
    throw std::bad_alloc();
}

void* operator new(std::size_t Size, std::align_val_t Align) {
    if (FailFrom != 0 && Size >= FailFrom)
        throw std::bad_alloc();
    if (void* Block = AllocateAligned(static_cast<std::size_t>(Align), Size))
        return Block;
    throw std::bad_alloc();
}

void operator delete(void* Block) noexcept {
    std::free(Block);
}
void operator delete(void* Block, std::size_t) noexcept {
    std::free(Block);
}
void operator delete(void* Block, std::align_val_t) noexcept {
    FreeAligned(Block);
}
void operator delete(void* Block, std::size_t, std::align_val_t) noexcept {
    FreeAligned(Block);
}
