#include "platform/TPixels.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <new>

namespace {

std::int64_t NewKey() {
    static std::atomic<std::int64_t> Last{0};
    return ++Last;
}

const std::shared_ptr<const TPixels::TColorTable>& NoTable() {
    static const auto Empty = std::make_shared<const TPixels::TColorTable>();
    return Empty;
}

} // namespace

TPixels::TPixels(int Width, int Height, int Bits) : TPixels(Width, Height, Bits, TUnset{}) {
    std::memset(FTop, 0, FStride * static_cast<std::size_t>(FHeight));
}

TPixels::TPixels(int Width, int Height, int Bits, TUnset)
    : FWidth(Width), FHeight(Height), FBits(Bits), FColorTable(NoTable()), FKey(NewKey()) {
    if (Width <= 0 || Height <= 0 || (Bits != 8 && Bits != 32))
        throw std::bad_alloc();
    FStride = (static_cast<std::size_t>(Width) * static_cast<std::size_t>(Bits) / 8 + 3) &
              ~std::size_t{3};
    if (FStride > std::numeric_limits<std::size_t>::max() / static_cast<std::size_t>(Height))
        throw std::bad_alloc();
    const std::size_t Size = FStride * static_cast<std::size_t>(Height);
    FBlock.resize(Size); // left unset by the stream's allocator
    FTop = FBlock.data();
    FStep = static_cast<std::ptrdiff_t>(FStride);
}

TPixels::TPixels(TMemoryStream::TBuffer Block, std::size_t RowsAt, int Width, int Height,
                 std::size_t Stride, bool BottomUp)
    : FBlock(std::move(Block)), FWidth(Width), FHeight(Height), FBits(8), FStride(Stride),
      FColorTable(NoTable()), FKey(NewKey()) {
    const auto Step = static_cast<std::ptrdiff_t>(Stride);
    FTop = FBlock.data() + RowsAt + (BottomUp ? Step * (Height - 1) : 0);
    FStep = BottomUp ? -Step : Step;
}

void TPixels::SetColorTable(std::shared_ptr<const TColorTable> Table) {
    FColorTable = Table ? std::move(Table) : NoTable();
}

std::unique_ptr<TPixels> TPixels::Copy(int Width, int Height) const {
    auto Result = std::make_unique<TPixels>(Width, Height, FBits);
    Result->FColorTable = FColorTable;
    const std::size_t Bytes = std::min(Result->FStride, FStride);
    const std::size_t Used = std::min(Bytes, static_cast<std::size_t>(std::min(Width, FWidth)) *
                                                 static_cast<std::size_t>(FBits) / 8);
    for (int Y = 0; Y < std::min(Height, FHeight); ++Y)
        std::memcpy(Result->Row(Y), Row(Y), Used);
    return Result;
}
