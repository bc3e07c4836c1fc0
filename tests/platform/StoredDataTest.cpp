// Length-prefixed picture data: the length's byte order and range, and reads that never size a
// buffer past what the source holds, whatever the length claims.

#include "platform/StoredData.h"
#include "PeakMemory.h"
#include "platform/PlatformErrors.h"
#include "platform/TMemoryStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Fills a fresh memory stream with the bytes and rewinds it, so that the reader under test starts
// at the first byte.
TMemoryStream StreamOf(const Bytes& Content) {
    TMemoryStream S;
    S.Write(Content.data(), static_cast<std::int64_t>(Content.size()));
    S.SetPosition(0);
    return S;
}

TEST(StoredLength, IsLittleEndianAndNeverNegative) {
    struct Case {
        Bytes Stored;
        std::int64_t Length; // -1: EReadError
    };
    // The cases cover a small value and the byte order (0x78 first yields 0x12345678). They also
    // cover the largest non-negative 32-bit value, two values with the top bit set, and three
    // bytes, which are too few for a length.
    const Case Cases[] = {
        {{0x10, 0x00, 0x00, 0x00}, 16},         {{0x78, 0x56, 0x34, 0x12}, 0x12345678},
        {{0xFF, 0xFF, 0xFF, 0x7F}, 0x7FFFFFFF}, {{0x00, 0x00, 0x00, 0x80}, -1}, // negative
        {{0xFF, 0xFF, 0xFF, 0xFF}, -1},         {{0x10, 0x00, 0x00}, -1},       // cut short
    };
    for (const Case& C : Cases) {
        TMemoryStream S = StreamOf(C.Stored);
        if (C.Length < 0) {
            EXPECT_THROW(ReadStoredLength(S), EReadError);
        } else {
            EXPECT_EQ(ReadStoredLength(S), C.Length);
        }
    }
}

TEST(StoredLength, WritesFourLittleEndianBytesAndRefusesWhatDoesNotFit) {
    TMemoryStream S;
    WriteStoredLength(S, 0x01020304);
    ASSERT_EQ(S.Size(), 4);
    EXPECT_EQ(Bytes(S.Memory(), S.Memory() + 4), (Bytes{0x04, 0x03, 0x02, 0x01}));
    // 1 << 31 is one past the largest value that four signed bytes hold, so it is refused just as
    // a negative length is.
    EXPECT_THROW(WriteStoredLength(S, std::int64_t{1} << 31), EWriteError);
    EXPECT_THROW(WriteStoredLength(S, -1), EWriteError);
    // Both refusals leave the stream at its four bytes, so neither wrote anything partial.
    EXPECT_EQ(S.Size(), 4);
}

TEST(StoredBytes, ReadWhatTheSourceHoldsAndSayWhetherItWasAll) {
    struct Case {
        std::int64_t Length;
        std::size_t Delivered;
        bool Complete;
    };
    const Bytes Source{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Delivered is the smaller of Length and the ten source bytes. Claims of 11 and of 2^30
    // therefore both yield ten bytes, with Complete false.
    const Case Cases[] = {{0, 0, true},
                          {4, 4, true},
                          {10, 10, true},
                          {11, 10, false},
                          {std::int64_t{1} << 30, 10, false}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Length);
        TMemoryStream FromMemory = StreamOf(Source);
        TMemoryStream IntoStream;
        // The destination starts with old content. The checks below show that the read replaces it
        // and rewinds to 0 instead of appending.
        IntoStream.Write("old", 3);
        EXPECT_EQ(ReadStoredBytes(FromMemory, C.Length, IntoStream), C.Complete);
        EXPECT_EQ(IntoStream.Size(), static_cast<std::int64_t>(C.Delivered));
        EXPECT_EQ(IntoStream.Position(), 0);
        EXPECT_EQ(Bytes(IntoStream.Memory(), IntoStream.Memory() + IntoStream.Size()),
                  Bytes(Source.begin(), Source.begin() + static_cast<long>(C.Delivered)));

        TMemoryStream Again = StreamOf(Source);
        // The vector overload must likewise drop its two earlier bytes.
        Bytes IntoVector{9, 9};
        EXPECT_EQ(ReadStoredBytes(Again, C.Length, IntoVector), C.Complete);
        EXPECT_EQ(IntoVector,
                  Bytes(Source.begin(), Source.begin() + static_cast<long>(C.Delivered)));
    }
}

TEST(StoredBytes, AGibibyteClaimCostsWhatTheSourceHolds) {
    const long Before = PeakMiB();
    for (int Round = 0; Round < 2; ++Round) {
        TMemoryStream Source = StreamOf(Bytes(10, 0xAB));
        Bytes Into;
        EXPECT_FALSE(ReadStoredBytes(Source, std::int64_t{1} << 30, Into));
        EXPECT_EQ(Into.size(), 10U);
        // A capacity under 1024 shows the vector was not reserved to the claimed length.
        EXPECT_LT(Into.capacity(), 1024U);
    }
    // Honouring a 1 GiB claim by allocating it would raise the peak far past 16 MiB. The margin
    // leaves room only for the test's own small allocations.
    EXPECT_LT(PeakMiB() - Before, 16);
}

} // namespace
