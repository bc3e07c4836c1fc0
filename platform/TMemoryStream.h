#pragma once

#include "platform/TStream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A stream over a growable block of memory. Memory() gives direct access to the bytes, so a
// writer that knows the final size can SetSize once and fill the block in place.
class TMemoryStream final : public TStream {
public:
    std::int64_t Read(void* Buffer, std::int64_t Count) override;
    std::int64_t Write(const void* Buffer, std::int64_t Count) override;
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
    std::int64_t Size() override { return static_cast<std::int64_t>(FBytes.size()); }
    std::int64_t Size() const { return static_cast<std::int64_t>(FBytes.size()); }
    // New bytes are left unset, as a writer fills them anyway (large images would otherwise
    // pay for touching every page twice); the position is kept (it may lie beyond the end).
    void SetSize(std::int64_t NewSize) override;

    // Empties the stream and sets the position to 0.
    void Clear();
    std::uint8_t* Memory() { return FBytes.data(); }
    const std::uint8_t* Memory() const { return FBytes.data(); }

    // Replaces the contents with everything from Source's position on; position 0 after.
    void LoadFromStream(TStream& Source);
    // Writes the whole contents to Dest, whatever the own position is.
    void SaveToStream(TStream& Dest) const;
    void LoadFromFile(const std::string& FileName);
    void SaveToFile(const std::string& FileName) const;

private:
    // Blocks of at least 4 MiB (a large picture's bytes, a large frame) are asked for in
    // huge pages where the system has them: one page fault per 2 MiB instead of one per
    // 4 KiB, which on a virtual machine costs more than filling the page.
    static std::uint8_t* AllocateBlock(std::size_t Count);
    static void FreeBlock(std::uint8_t* Block, std::size_t Count) noexcept;

    // Makes vector growth leave new bytes unset instead of zeroing them.
    template <class T> struct TNoInitAllocator : std::allocator<T> {
        static_assert(sizeof(T) == 1);
        template <class U> struct rebind { using other = TNoInitAllocator<U>; };
        TNoInitAllocator() = default;
        template <class U> TNoInitAllocator(const TNoInitAllocator<U>&) noexcept {}
        T* allocate(std::size_t Count) { return reinterpret_cast<T*>(AllocateBlock(Count)); }
        void deallocate(T* Block, std::size_t Count) noexcept {
            FreeBlock(reinterpret_cast<std::uint8_t*>(Block), Count);
        }
        template <class U> void construct(U* Place) noexcept {
            ::new (static_cast<void*>(Place)) U;
        }
        template <class U, class... Args> void construct(U* Place, Args&&... Values) {
            ::new (static_cast<void*>(Place)) U(std::forward<Args>(Values)...);
        }
    };

public:
    // The block of memory a stream keeps its bytes in.
    using TBuffer = std::vector<std::uint8_t, TNoInitAllocator<std::uint8_t>>;
    // Hands the bytes over without copying them; the stream is empty afterwards, at 0.
    TBuffer TakeBytes();

private:
    TBuffer FBytes;
    std::int64_t FPosition = 0;
};
