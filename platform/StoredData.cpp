/*
 * Reads and writes length-prefixed picture data. The length is a little-endian signed 32-bit
 * count. The bytes after it go into a memory stream or a vector that is sized by what the source
 * still holds, so a damaged count cannot force a large allocation.
 */
#include "platform/StoredData.h"

#include "platform/ByteOrder.h"
#include "platform/PlatformErrors.h"
#include "platform/PlatformText.h"
#include "platform/TMemoryStream.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int64_t LengthSize = 4;

// What Source can still deliver of Length bytes, so that a damaged length sizes no buffer
// past the stream's end.
std::int64_t Deliverable(TStream& Source, std::int64_t Length) {
    // A position past the end gives a negative difference, which is taken as 0.
    const std::int64_t Available = std::max<std::int64_t>(Source.Size() - Source.Position(), 0);
    return std::clamp<std::int64_t>(Length, 0, Available);
}

std::int64_t ReadInto(TStream& Source, std::uint8_t* Buffer, std::int64_t Count) {
    // A zero count skips the stream call.
    return Count > 0 ? Source.Read(Buffer, Count) : 0;
}

} // namespace

std::int64_t ReadStoredLength(TStream& Stream) {
    std::uint8_t Bytes[LengthSize];
    Stream.ReadBuffer(Bytes, LengthSize);
    // The cast turns 0x80000000 and above into negative values, which are refused.
    const auto Length = static_cast<std::int32_t>(ReadLE32(Bytes));
    if (Length < 0)
        throw EReadError(PlatformText(TPlatformText::ReadError));
    return Length;
}

void WriteStoredLength(TStream& Stream, std::int64_t Length) {
    if (Length < 0 || Length > std::numeric_limits<std::int32_t>::max())
        throw EWriteError(PlatformText(TPlatformText::WriteError));
    std::uint8_t Bytes[LengthSize];
    WriteLE32(Bytes, static_cast<std::uint32_t>(Length));
    Stream.WriteBuffer(Bytes, LengthSize);
}

bool ReadStoredBytes(TStream& Source, std::int64_t Length, TMemoryStream& Dest) {
    Dest.Clear();
    Dest.SetSize(Deliverable(Source, Length));
    // This shrinks Dest to what Read delivered. Example: Length 1000 with 600 bytes left sizes
    // Dest at 600, and the function returns false.
    Dest.SetSize(ReadInto(Source, Dest.Memory(), Dest.Size()));
    return Dest.Size() == Length;
}

bool ReadStoredBytes(TStream& Source, std::int64_t Length, std::vector<std::uint8_t>& Dest) {
    Dest.clear();
    Dest.resize(static_cast<std::size_t>(Deliverable(Source, Length)));
    const std::int64_t Got = ReadInto(Source, Dest.data(), static_cast<std::int64_t>(Dest.size()));
    Dest.resize(static_cast<std::size_t>(Got));
    return Got == Length;
}
