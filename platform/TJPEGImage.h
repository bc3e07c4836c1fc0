#pragma once

#include "platform/TGraphic.h"

#include <cstdint>
#include <memory>
#include <vector>

class TBitmap;

// A JPEG picture for the picture system. It keeps the file's bytes and decodes them (through
// libjpeg, progressive files included) into a bitmap the first time it is drawn; its size is
// read from the frame header without decoding. Damaged data raises EJpegError out of Draw,
// AssignTo and DIBNeeded; afterwards the picture draws nothing and is not decoded again.
//
// Stored form (ReadData / WriteData): a 4-byte little-endian length, then the JPEG bytes.
class TJPEGImage : public TGraphic {
public:
    static constexpr const char* StaticClassName = "TJPEGImage";

    TJPEGImage();
    ~TJPEGImage() override;
    const char* ClassName() const override { return StaticClassName; }

    void Assign(TGraphic* Source) override;
    void AssignTo(TGraphic* Dest) override;
    void Draw(TCanvas& Canvas, const TRect& Rect) override;
    bool Equals(TGraphic* Graphic) override;
    bool GetEmpty() override;
    int GetHeight() override;
    int GetWidth() override;
    void ReadData(TStream& Stream) override;
    void WriteData(TStream& Stream) override;
    // Takes the JPEG bytes from the stream's position to its end.
    void LoadFromStream(TStream& Stream) override;
    // Writes the JPEG bytes as they were loaded.
    void SaveToStream(TStream& Stream) override;

    // Decodes now, unless that has been done (or tried) already.
    void DIBNeeded();
    // Whether the bytes have been decoded (or decoding was tried and failed).
    bool Decoded() const { return FDecodeTried; }

private:
    using TBytes = std::vector<std::uint8_t>;

    void LoadBytes(std::int64_t Size, TStream& Stream);

    // Shared between copies made by Assign: the bytes never change once loaded.
    std::shared_ptr<const TBytes> FData;
    int FWidth = 0;
    int FHeight = 0;
    std::unique_ptr<TBitmap> FBitmap;
    bool FDecodeTried = false;
};

// Registers TJPEGImage under "jpg" and "jpeg" with the description "JPEG Image File".
// The program calls it once at start-up.
void RegisterJPEGImage();
// Removes TJPEGImage from the picture system; the program calls it at shut-down.
void UnregisterJPEGImage();
