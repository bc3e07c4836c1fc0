#include "FailingAllocations.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t FailFrom = 0;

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
    if (void* Block = std::malloc(Size == 0 ? 1 : Size))
        return Block;
    throw std::bad_alloc();
}

void* operator new(std::size_t Size, std::align_val_t Align) {
    if (FailFrom != 0 && Size >= FailFrom)
        throw std::bad_alloc();
    const auto A = static_cast<std::size_t>(Align);
    if (void* Block = std::aligned_alloc(A, (Size + A - 1) / A * A))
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
    std::free(Block);
}
void operator delete(void* Block, std::size_t, std::align_val_t) noexcept {
    std::free(Block);
}
