#pragma once

#include "platform/TStream.h"

#include <cstdint>
#include <cstdio>
#include <string>

// A stream over a file on disk. fmOpenRead opens an existing file for reading, fmCreate
// creates (or empties) a file for writing; failure raises EFOpenError.
class TFileStream final : public TStream {
public:
    enum TMode { fmOpenRead, fmCreate };

    TFileStream(const std::string& FileName, TMode Mode);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    std::int64_t Read(void* Buffer, std::int64_t Count) override;
    std::int64_t Write(const void* Buffer, std::int64_t Count) override;
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
    void SetSize(std::int64_t NewSize) override;

private:
    std::FILE* FFile = nullptr;
};
