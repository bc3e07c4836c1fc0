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

// Allocates a shared record with Rows bytes after it, and writes where they start to *Place:
// the record is constructed after its memory is allocated.
template <class T> struct TWithRows {
    using value_type = T;
    std::size_t Rows;
    std::uint8_t** Place;
    TWithRows(std::size_t Bytes, std::uint8_t** At) : Rows(Bytes), Place(At) {}
    template <class U>
    TWithRows(const TWithRows<U>& Other) noexcept : Rows(Other.Rows), Place(Other.Place) {}
    T* allocate(std::size_t Count) {
        const std::size_t Head = (Count * sizeof(T) + 15) & ~std::size_t{15};
        if (Rows > std::numeric_limits<std::size_t>::max() - Head)
            throw std::bad_alloc();
        auto* Block = static_cast<std::uint8_t*>(::operator new(Head + Rows));
        *Place = Block + Head;
        return reinterpret_cast<T*>(Block);
    }
    void deallocate(T* Block, std::size_t) noexcept { ::operator delete(Block); }
    template <class U> bool operator==(const TWithRows<U>& Other) const noexcept {
        return Rows == Other.Rows && Place == Other.Place;
    }
};

} // namespace

std::size_t TPixels::RowBytes(int Width, int Height, int Bits, std::size_t& Stride) {
    if (Width <= 0 || Height <= 0 || (Bits != 8 && Bits != 32))
        throw std::bad_alloc();
    Stride = (static_cast<std::size_t>(Width) * static_cast<std::size_t>(Bits) / 8 + 3) &
             ~std::size_t{3};
    if (Stride > std::numeric_limits<std::size_t>::max() / static_cast<std::size_t>(Height))
        throw std::bad_alloc();
    return Stride * static_cast<std::size_t>(Height);
}

TPixels::TPixels(int Width, int Height, int Bits) : TPixels(Width, Height, Bits, TUnset{}) {
    std::memset(FTop, 0, FStride * static_cast<std::size_t>(FHeight));
}

TPixels::TPixels(int Width, int Height, int Bits, TUnset)
    : FWidth(Width), FHeight(Height), FBits(Bits), FColorTable(NoTable()), FKey(NewKey()) {
    FBlock.resize(RowBytes(Width, Height, Bits, FStride)); // left unset by the stream's allocator
    PlaceRows(FBlock.data(), false);
}

TPixels::TPixels(int Width, int Height, int Bits, TRowsAt Rows)
    : FWidth(Width), FHeight(Height), FBits(Bits), FStride(Rows.Stride), FColorTable(NoTable()),
      FKey(NewKey()) {
    PlaceRows(*Rows.Rows, Rows.BottomUp);
}

std::shared_ptr<TPixels> TPixels::MakeShared(int Width, int Height, int Bits, TUnset,
                                             bool BottomUp) {
    std::size_t Stride = 0;
    const std::size_t Bytes = RowBytes(Width, Height, Bits, Stride);
    std::uint8_t* Rows = nullptr;
    return std::allocate_shared<TPixels>(TWithRows<TPixels>(Bytes, &Rows), Width, Height, Bits,
                                         TRowsAt{&Rows, Stride, BottomUp});
}

TPixels::TPixels(TMemoryStream::TBuffer Block, std::size_t RowsAt, int Width, int Height,
                 std::size_t Stride, bool BottomUp)
    : FBlock(std::move(Block)), FWidth(Width), FHeight(Height), FBits(8), FStride(Stride),
      FColorTable(NoTable()), FKey(NewKey()) {
    PlaceRows(FBlock.data() + RowsAt, BottomUp);
}

void TPixels::PlaceRows(std::uint8_t* Lowest, bool BottomUp) {
    const auto Step = static_cast<std::ptrdiff_t>(FStride);
    FTop = Lowest + (BottomUp ? Step * (FHeight - 1) : 0);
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
