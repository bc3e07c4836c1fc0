/*
 * Keeps its bytes in a vector whose allocator leaves new bytes unset and asks for huge pages for
 * blocks of 4 MiB or more. The position may lie beyond the end: Read then returns nothing, and
 * Write grows the block up to the position. Seek clamps negative positions to 0 but sets no upper
 * bound.
 */
#include "platform/TMemoryStream.h"

#include "platform/TFileStream.h"

#if __has_include(<sys/mman.h>)
#include <sys/mman.h> // madvise, where the system has huge pages
#endif

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Blocks at or above this size are aligned to 2 MiB.
constexpr std::size_t HugeBlock = std::size_t{4} << 20;
constexpr std::align_val_t HugePage{std::size_t{2} << 20};

} // namespace

std::uint8_t* TMemoryStream::AllocateBlock(std::size_t Count) {
    // FreeBlock repeats this same Count test; that is valid because the vector passes deallocate
    // the count it allocated, which keeps aligned and plain new paired with their matching delete.
    if (Count < HugeBlock)
        return static_cast<std::uint8_t*>(::operator new(Count));
    void* Block = ::operator new(Count, HugePage);
#ifdef MADV_HUGEPAGE
    // The length is rounded down to whole huge pages: a 5 MiB block has 4 MiB advised. The result
    // of madvise is ignored.
    madvise(Block, Count & ~(static_cast<std::size_t>(HugePage) - 1), MADV_HUGEPAGE);
#endif
    return static_cast<std::uint8_t*>(Block);
}

void TMemoryStream::FreeBlock(std::uint8_t* Block, std::size_t Count) noexcept {
    if (Count < HugeBlock)
        ::operator delete(Block);
    else
        ::operator delete(Block, HugePage);
}

std::int64_t TMemoryStream::Read(void* Buffer, std::int64_t Count) {
    const std::int64_t Available = Size() - FPosition;
    // Available is negative when the position lies past the end; for example, size 10, position 12
    // and Count 5 give N = 0. A negative Count also reads 0.
    const std::int64_t N = std::clamp<std::int64_t>(Count, 0, std::max<std::int64_t>(Available, 0));
    if (N > 0)
        std::memcpy(Buffer, FBytes.data() + FPosition, static_cast<std::size_t>(N));
    FPosition += N;
    return N;
}

std::int64_t TMemoryStream::Write(const void* Buffer, std::int64_t Count) {
    if (Count <= 0)
        return 0;
    // Example: size 10, position 20, writing 4 gives size 24, and bytes 10 to 19 are left unset.
    if (FPosition + Count > Size())
        FBytes.resize(static_cast<std::size_t>(FPosition + Count));
    std::memcpy(FBytes.data() + FPosition, Buffer, static_cast<std::size_t>(Count));
    FPosition += Count;
    return Count;
}

std::int64_t TMemoryStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
    switch (Origin) {
    case TSeekOrigin::soBeginning:
        FPosition = Offset;
        break;
    case TSeekOrigin::soCurrent:
        FPosition += Offset;
        break;
    case TSeekOrigin::soEnd:
        FPosition = Size() + Offset;
        break;
    }
    // Only negative results are clamped; seeking past the end is allowed.
    FPosition = std::max<std::int64_t>(FPosition, 0);
    return FPosition;
}

void TMemoryStream::SetSize(std::int64_t NewSize) {
    // A negative NewSize empties the stream.
    FBytes.resize(static_cast<std::size_t>(std::max<std::int64_t>(NewSize, 0)));
}

void TMemoryStream::Clear() {
    FBytes.clear();
    FPosition = 0;
}

TMemoryStream::TBuffer TMemoryStream::TakeBytes() {
    TBuffer Bytes = std::move(FBytes);
    // Reassigned, so that the moved-from vector is certainly empty.
    FBytes = TBuffer();
    FPosition = 0;
    return Bytes;
}

void TMemoryStream::LoadFromStream(TStream& Source) {
    const std::int64_t Count = Source.Size() - Source.Position();
    // A source whose position lies past its end gives an empty stream.
    FBytes.resize(static_cast<std::size_t>(std::max<std::int64_t>(Count, 0)));
    FPosition = 0;
    Source.ReadBuffer(FBytes.data(), Count);
}

void TMemoryStream::SaveToStream(TStream& Dest) const {
    Dest.WriteBuffer(FBytes.data(), static_cast<std::int64_t>(FBytes.size()));
}

void TMemoryStream::LoadFromFile(const std::string& FileName) {
    TFileStream File(FileName, TFileStream::fmOpenRead);
    LoadFromStream(File);
}

void TMemoryStream::SaveToFile(const std::string& FileName) const {
    TFileStream File(FileName, TFileStream::fmCreate);
    SaveToStream(File);
}
