/*
 * Builds whole-count reads, writes and copies on a stream's virtual Read, Write and Seek. Size
 * seeks to the end and back. ReadBuffer and WriteBuffer turn a short transfer into an exception.
 * CopyFrom moves bytes through a 64 KiB buffer, so an error stops it partway.
 */
#include "platform/TStream.h"

#include "platform/PlatformErrors.h"
#include "platform/PlatformText.h"

#include <algorithm>
#include <array>

std::int64_t TStream::Size() {
    const std::int64_t Here = Position();
    const std::int64_t End = Seek(0, TSeekOrigin::soEnd);
    SetPosition(Here);
    return End;
}

void TStream::ReadBuffer(void* Buffer, std::int64_t Count) {
    if (Count != 0 && Read(Buffer, Count) != Count)
        throw EReadError(PlatformText(TPlatformText::ReadError));
}

void TStream::WriteBuffer(const void* Buffer, std::int64_t Count) {
    if (Count != 0 && Write(Buffer, Count) != Count)
        throw EWriteError(PlatformText(TPlatformText::WriteError));
}

std::int64_t TStream::CopyFrom(TStream& Source, std::int64_t Count) {
    // Count 0 means the rest: size 100 at position 40 copies 60.
    if (Count == 0)
        Count = Source.Size() - Source.Position();
    std::array<char, 65536> Chunk;
    std::int64_t Left = Count;
    while (Left > 0) {
        const std::int64_t N = std::min<std::int64_t>(Left, Chunk.size());
        Source.ReadBuffer(Chunk.data(), N);
        WriteBuffer(Chunk.data(), N);
        Left -= N;
    }
    return Count;
}
