#pragma once

// Picture data as a window design stores it, length first:
//   +0  4 bytes  N, a signed 32-bit little-endian count, never negative
//   +4  N bytes  the picture file
// N is trusted only as far as the stream goes: a damaged length costs at most what the
// stream still holds, never an allocation of N bytes.

#include <cstdint>
#include <vector>

class TMemoryStream;
class TStream;

// Reads N. Fewer than four bytes or a negative N raise EReadError.
std::int64_t ReadStoredLength(TStream& Stream);
// Writes Length as N; a length past the signed 32-bit range raises EWriteError.
void WriteStoredLength(TStream& Stream, std::int64_t Length);

// Replaces Dest's contents with the next Length bytes of Source, sized by what Source can still
// deliver. Returns false when fewer than Length bytes came; Dest then holds those that did.
// Dest's position is 0 afterwards.
bool ReadStoredBytes(TStream& Source, std::int64_t Length, TMemoryStream& Dest);
bool ReadStoredBytes(TStream& Source, std::int64_t Length, std::vector<std::uint8_t>& Dest);
