#include "platform/StoredData.h"

#include "platform/ByteOrder.h"
#include "platform/PlatformErrors.h"
#include "platform/PlatformText.h"
#include "platform/TMemoryStream.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int64_t LengthSize = 4;

// Sizes Dest to what Source can deliver of Length, reads into it and trims it to what came.
template <class Buffer, class Resize, class Data>
bool ReadCapped(TStream& Source, std::int64_t Length, Buffer& Dest, Resize SetSize, Data Bytes) {
    const std::int64_t Available = std::max<std::int64_t>(Source.Size() - Source.Position(), 0);
    const std::int64_t Wanted = std::clamp<std::int64_t>(Length, 0, Available);
    SetSize(Dest, Wanted);
    const std::int64_t Got = Wanted > 0 ? Source.Read(Bytes(Dest), Wanted) : 0;
    SetSize(Dest, Got);
    return Got == Length;
}

} // namespace

std::int64_t ReadStoredLength(TStream& Stream) {
    std::uint8_t Bytes[LengthSize];
    Stream.ReadBuffer(Bytes, LengthSize);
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
    return ReadCapped(
        Source, Length, Dest, [](TMemoryStream& S, std::int64_t N) { S.SetSize(N); },
        [](TMemoryStream& S) { return S.Memory(); });
}

bool ReadStoredBytes(TStream& Source, std::int64_t Length, std::vector<std::uint8_t>& Dest) {
    Dest.clear();
    return ReadCapped(
        Source, Length, Dest,
        [](std::vector<std::uint8_t>& V, std::int64_t N) { V.resize(static_cast<std::size_t>(N)); },
        [](std::vector<std::uint8_t>& V) { return V.data(); });
}
