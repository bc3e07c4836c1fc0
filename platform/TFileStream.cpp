/*
 * Wraps a C stdio file as a TStream, with 64-bit offsets through fseeko, ftello and ftruncate.
 */
#include "platform/TFileStream.h"

#include "platform/PlatformErrors.h"
#include "platform/PlatformText.h"

#include <unistd.h>

TFileStream::TFileStream(const std::string& FileName, TMode Mode) {
    // "w+b" creates or truncates the file for reading and writing, and "rb" opens it read-only.
    FFile = std::fopen(FileName.c_str(), Mode == fmCreate ? "w+b" : "rb");
    if (FFile == nullptr)
        throw EFOpenError(PlatformText(
            Mode == fmCreate ? TPlatformText::FCreateError : TPlatformText::FOpenError, FileName));
}

TFileStream::~TFileStream() {
    // The constructor throws on a null file, so a constructed stream always has one to close.
    std::fclose(FFile);
}

std::int64_t TFileStream::Read(void* Buffer, std::int64_t Count) {
    // A zero or negative count returns early instead of converting to a huge size_t.
    if (Count <= 0)
        return 0;
    // Returns fewer bytes than Count at end of file or on an error.
    return static_cast<std::int64_t>(std::fread(Buffer, 1, static_cast<std::size_t>(Count), FFile));
}

std::int64_t TFileStream::Write(const void* Buffer, std::int64_t Count) {
    if (Count <= 0)
        return 0;
    return static_cast<std::int64_t>(
        std::fwrite(Buffer, 1, static_cast<std::size_t>(Count), FFile));
}

std::int64_t TFileStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
    const int Whence = Origin == TSeekOrigin::soBeginning ? SEEK_SET
                       : Origin == TSeekOrigin::soCurrent ? SEEK_CUR
                                                          : SEEK_END;
    fseeko(FFile, static_cast<off_t>(Offset), Whence);
    // The result is the absolute position after the seek.
    return static_cast<std::int64_t>(ftello(FFile));
}

void TFileStream::SetSize(std::int64_t NewSize) {
    // Buffered writes are flushed first, since ftruncate works on the descriptor beneath the stdio
    // buffer.
    std::fflush(FFile);
    if (ftruncate(fileno(FFile), static_cast<off_t>(NewSize)) != 0)
        throw EWriteError(PlatformText(TPlatformText::WriteError));
}
