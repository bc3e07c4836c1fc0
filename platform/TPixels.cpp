/*
 * Allocates and lays out bitmap pixel rows. RowBytes pads each row to a multiple of 4 bytes and
 * rejects impossible sizes. The constructors take memory from their own FBlock, from the block
 * after a shared record through TWithRows, or from a taken-over stream buffer. PlaceRows then sets
 * FTop and FStep so Row(Y) counts from the top in either row order. Copy and AreaScaled leave the
 * source as it is and return new pixels.
 */
#include "platform/TPixels.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

namespace {

// Atomic so pixels made on different threads still get distinct keys; the first is 1, never the
// default 0.
std::int64_t NewKey() {
    static std::atomic<std::int64_t> Last{0};
    return ++Last;
}

const std::shared_ptr<const TPixels::TColorTable>& NoTable() {
    // One shared empty table, so FColorTable is never null and ColorTable() can always dereference
    // it.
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
        // The record's bytes rounded up to a multiple of 16 (say 72 to 80), so the rows, at Block
        // + 80, keep the block's alignment up to 16 bytes.
        const std::size_t Head = (Count * sizeof(T) + 15) & ~std::size_t{15};
        if (Rows > std::numeric_limits<std::size_t>::max() - Head)
            throw std::bad_alloc();
        // Place points at a local of MakeShared, which the TRowsAt constructor reads once
        // allocate_shared has allocated.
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
    // Bad sizes and bad depths both raise std::bad_alloc, so callers handle one exception.
    if (Width <= 0 || Height <= 0 || (Bits != 8 && Bits != 32))
        throw std::bad_alloc();
    // Row bytes rounded up to 4: width 5 at 8 bits gives 5 + 3 = 8, masked to 8; at 32 bits 20
    // stays 20.
    Stride = (static_cast<std::size_t>(Width) * static_cast<std::size_t>(Bits) / 8 + 3) &
             ~std::size_t{3};
    if (Stride > std::numeric_limits<std::size_t>::max() / static_cast<std::size_t>(Height))
        throw std::bad_alloc();
    return Stride * static_cast<std::size_t>(Height);
}

TPixels::TPixels(int Width, int Height, int Bits) : TPixels(Width, Height, Bits, TUnset{}) {
    // The rows are contiguous, so one memset clears them along with their padding.
    std::memset(FTop, 0, FStride * static_cast<std::size_t>(FHeight));
}

TPixels::TPixels(int Width, int Height, int Bits, TUnset)
    : FWidth(Width), FHeight(Height), FBits(Bits), FColorTable(NoTable()), FKey(NewKey()) {
    // RowBytes sets FStride here, before PlaceRows reads it; the initialiser list leaves it 0.
    FBlock.resize(RowBytes(Width, Height, Bits, FStride)); // left unset by the stream's allocator
    PlaceRows(FBlock.data(), false);
}

TPixels::TPixels(int Width, int Height, int Bits, TRowsAt Rows)
    : FWidth(Width), FHeight(Height), FBits(Bits), FStride(Rows.Stride), FColorTable(NoTable()),
      FKey(NewKey()) {
    // FBlock stays empty: the rows belong to the shared allocation and go with the record.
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
    // Uses FBlock, not the moved-from Block, as the owner of the rows.
    PlaceRows(FBlock.data() + RowsAt, BottomUp);
}

void TPixels::PlaceRows(std::uint8_t* Lowest, bool BottomUp) {
    const auto Step = static_cast<std::ptrdiff_t>(FStride);
    // Bottom-up with Height 3 and Stride 8: FTop = Lowest + 16 and FStep = -8, so Row(2) is
    // Lowest.
    FTop = Lowest + (BottomUp ? Step * (FHeight - 1) : 0);
    FStep = BottomUp ? -Step : Step;
}

void TPixels::SetColorTable(std::shared_ptr<const TColorTable> Table) {
    // A null table falls back to the shared empty one, keeping FColorTable non-null.
    FColorTable = Table ? std::move(Table) : NoTable();
}

std::unique_ptr<TPixels> TPixels::Copy(int Width, int Height) const {
    auto Result = std::make_unique<TPixels>(Width, Height, FBits);
    Result->FColorTable = FColorTable;
    const std::size_t Bytes = std::min(Result->FStride, FStride);
    // Bytes of the overlapping columns: an 8-bit width of 10 copied to width 6 gives min(8, 12) =
    // 8, then min(8, 6) = 6 bytes per row.
    const std::size_t Used = std::min(Bytes, static_cast<std::size_t>(std::min(Width, FWidth)) *
                                                 static_cast<std::size_t>(FBits) / 8);
    // Row by row through Row(), so a bottom-up source comes out top row first.
    for (int Y = 0; Y < std::min(Height, FHeight); ++Y)
        std::memcpy(Result->Row(Y), Row(Y), Used);
    return Result;
}

namespace {

// The source pixels [First, Last] that target pixel T of Target covers along one axis of
// Source pixels, and the weight of each: in units of 1 / Target of a source pixel, the
// target pixel spans [T * Source, (T + 1) * Source) and source pixel S [S * Target,
// (S + 1) * Target). The weights of one target pixel add up to Source.
struct TSpan {
    int First;
    std::vector<std::uint32_t> Weights;
};

// Source 3 to Target 2: T 0 covers [0, 3), giving First 0 and weights {2, 1}; T 1 covers [3, 6),
// giving First 1 and weights {1, 2}; each adds up to 3.
std::vector<TSpan> Spans(int Source, int Target) {
    std::vector<TSpan> Result(static_cast<std::size_t>(Target));
    for (int T = 0; T < Target; ++T) {
        const std::int64_t From = static_cast<std::int64_t>(T) * Source;
        const std::int64_t To = From + Source;
        TSpan& Span = Result[static_cast<std::size_t>(T)];
        Span.First = static_cast<int>(From / Target);
        for (std::int64_t S = Span.First; S * Target < To; ++S) {
            const std::int64_t Start = std::max(From, S * Target);
            const std::int64_t End = std::min(To, (S + 1) * Target);
            Span.Weights.push_back(static_cast<std::uint32_t>(End - Start));
        }
    }
    return Result;
}

} // namespace

std::unique_ptr<TPixels> TPixels::AreaScaled(int Width, int Height) const {
    Width = std::max(Width, 1);
    Height = std::max(Height, 1);
    auto Result = std::make_unique<TPixels>(Width, Height, 32);
    if (FWidth <= 0 || FHeight <= 0)
        return Result;
    const auto Pixel = [this](int X, int Y) -> std::uint32_t {
        if (FBits == 8) {
            const std::uint8_t Index = Row(Y)[X];
            // An index past the table gives 0.
            return Index < FColorTable->size() ? (*FColorTable)[Index] : 0;
        }
        std::uint32_t Value;
        std::memcpy(&Value, Row(Y) + 4 * static_cast<std::size_t>(X), 4);
        return Value;
    };
    // Across first: each source row's four channels summed over every target column, as
    // multiples of 1 / FWidth; then down, over the rows, as multiples of 1 / (FWidth * FHeight).
    const std::vector<TSpan> Across = Spans(FWidth, Width);
    const std::vector<TSpan> Down = Spans(FHeight, Height);
    // A row's sum is at most 255 * FWidth.
    std::vector<std::uint32_t> Sums(static_cast<std::size_t>(FHeight) * Width * 4);
    for (int Y = 0; Y < FHeight; ++Y) {
        std::uint32_t* Out = Sums.data() + static_cast<std::size_t>(Y) * Width * 4;
        for (const TSpan& Span : Across) {
            for (std::size_t I = 0; I < Span.Weights.size(); ++I) {
                const std::uint32_t Value = Pixel(Span.First + static_cast<int>(I), Y);
                for (int C = 0; C < 4; ++C)
                    Out[C] += ((Value >> (8 * C)) & 0xFF) * Span.Weights[I];
            }
            Out += 4;
        }
    }
    // The total weight of a target pixel; adding half of it rounds. Scaling 3 x 1 to 2 x 1 with
    // channels 10 and 20 under weights 2 and 1 sums to 40, and (40 + 1) / 3 = 13.
    const std::uint64_t Whole = static_cast<std::uint64_t>(FWidth) * FHeight;
    for (int Y = 0; Y < Height; ++Y) {
        const TSpan& Span = Down[static_cast<std::size_t>(Y)];
        std::uint8_t* Out = Result->Row(Y);
        for (int X = 0; X < Width; ++X) {
            std::uint32_t Value = 0;
            for (int C = 0; C < 4; ++C) {
                std::uint64_t Sum = 0;
                for (std::size_t I = 0; I < Span.Weights.size(); ++I)
                    Sum +=
                        std::uint64_t{
                            Sums[((static_cast<std::size_t>(Span.First) + I) * Width + X) * 4 +
                                 C]} *
                        Span.Weights[I];
                Value |= static_cast<std::uint32_t>((Sum + Whole / 2) / Whole) << (8 * C);
            }
            std::memcpy(Out + 4 * static_cast<std::size_t>(X), &Value, 4);
        }
    }
    return Result;
}
