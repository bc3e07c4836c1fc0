// Streams, the shared holder and palette handles.

#include "platform/Gdi.h"
#include "platform/PlatformErrors.h"
#include "platform/TFileStream.h"
#include "platform/TMemoryStream.h"
#include "platform/TSharedImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

// Size follows the furthest byte written. Position follows the last read, write or seek.
TEST(TMemoryStream, ReadsWritesSeeksAndGrows) {
    TMemoryStream S;
    S.Write("abcdef", 6);
    EXPECT_EQ(S.Size(), 6);
    EXPECT_EQ(S.Position(), 6);
    S.SetPosition(2);
    // The buffer is zeroed so the four bytes read end in a NUL for EXPECT_STREQ.
    char Buffer[8] = {};
    EXPECT_EQ(S.Read(Buffer, 8), 4); // only what is left
    EXPECT_STREQ(Buffer, "cdef");
    EXPECT_EQ(S.Read(Buffer, 1), 0);
    // Seeking to one byte before the end and writing three bytes overwrites 'f' and extends the
    // stream: 5 + 3 = 8 bytes, abcdeXYZ.
    S.Seek(-1, TSeekOrigin::soEnd);
    S.Write("XYZ", 3);
    EXPECT_EQ(S.Size(), 8);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(S.Memory()), 8), "abcdeXYZ");
    S.SetSize(2);
    EXPECT_EQ(S.Size(), 2);
    S.Clear();
    EXPECT_EQ(S.Size(), 0);
    EXPECT_EQ(S.Position(), 0);
}

TEST(TMemoryStream, ReadBufferDemandsEveryByte) {
    TMemoryStream S;
    S.Write("ab", 2);
    S.SetPosition(0);
    char Buffer[3];
    try {
        // ReadBuffer throws EReadError when fewer bytes remain than it asks for, whereas Read
        // returns the short count.
        S.ReadBuffer(Buffer, 3);
        ADD_FAILURE() << "read";
    } catch (const EReadError& E) {
        EXPECT_EQ(E.message(), "Stream read error");
    }
}

TEST(TMemoryStream, LoadsFromAnotherStreamsPositionAndCopies) {
    TMemoryStream Source;
    Source.Write("0123456789", 10);
    Source.SetPosition(4);
    TMemoryStream Copy;
    // Copies from the source's current position to its end, 10 - 4 = 6 bytes starting at '4', and
    // leaves the copy rewound.
    Copy.LoadFromStream(Source);
    EXPECT_EQ(Copy.Size(), 6);
    EXPECT_EQ(Copy.Position(), 0);
    EXPECT_EQ(Copy.Memory()[0], '4');

    Source.SetPosition(1);
    TMemoryStream Part;
    // Copies the count from the source's position: starting at 1, three bytes give 123. The source
    // then sits at 4 with six bytes left, so a request for 100 throws.
    EXPECT_EQ(Part.CopyFrom(Source, 3), 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Part.Memory()), 3), "123");
    EXPECT_THROW(Part.CopyFrom(Source, 100), EReadError);
}

TEST(TFileStream, WritesReadsAndReportsMissingFiles) {
    const auto Path = std::filesystem::temp_directory_path() / "zahlorin-stream-test.bin";
    {
        TFileStream Out(Path.string(), TFileStream::fmCreate);
        Out.WriteBuffer("hello", 5);
    }
    TMemoryStream In;
    In.LoadFromFile(Path.string());
    EXPECT_EQ(In.Size(), 5);
    std::filesystem::remove(Path);
    try {
        // Once the file is removed, opening it for reading must throw EFOpenError naming the path
        // in quotes.
        TFileStream Missing(Path.string(), TFileStream::fmOpenRead);
        ADD_FAILURE() << "opened";
    } catch (const EFOpenError& E) {
        EXPECT_EQ(E.message(), "Cannot open file \"" + Path.string() + "\"");
    }
}

class TCountingHolder : public TSharedImage {
public:
    explicit TCountingHolder(int& Freed) : FFreed(Freed) {}

protected:
    // Counts calls instead of freeing anything, so the test sees when the last release reaches
    // FreeHandle.
    void FreeHandle() override { ++FFreed; }

private:
    int& FFreed;
};

TEST(TSharedImage, LastReleaseFreesTheHandleAndTheHolder) {
    int Freed = 0;
    // Allocated with new because the final Release deletes the holder itself.
    auto* Holder = new TCountingHolder(Freed);
    Holder->Reference();
    Holder->Reference();
    EXPECT_EQ(Holder->RefCount(), 2);
    Holder->Release();
    EXPECT_EQ(Freed, 0);
    Holder->Release(); // deletes; LeakSanitizer would report a holder left behind
    EXPECT_EQ(Freed, 1);
}

TEST(Gdi, PaletteHandlesLiveUntilDeleteObject) {
    const int Before = GdiObjectCount();
    TPaletteEntries Entries{};
    // Only entry 7 is set, so reading it back shows that the handle kept the entries.
    Entries[7] = 0xFF123456;
    const TPaletteHandle Palette = CreatePalette(Entries);
    EXPECT_NE(Palette, 0u);
    EXPECT_EQ(GetPaletteEntries(Palette)[7], 0xFF123456u);
    EXPECT_EQ(GdiObjectCount(), Before + 1);
    EXPECT_TRUE(DeleteObject(Palette));
    // A second delete of the same handle fails, and a deleted handle's entries then read as zero.
    EXPECT_FALSE(DeleteObject(Palette));
    EXPECT_EQ(GetPaletteEntries(Palette)[7], 0u);
    EXPECT_EQ(GdiObjectCount(), Before);
}

} // namespace
