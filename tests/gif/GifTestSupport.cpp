/*
 * Helpers for the GIF tests. They turn bytes into a stream and a loaded TGIFImage, decode that
 * image into a throwaway bitmap while keeping only the exception text, and read a decoded frame
 * back as palette indices. The GifBytes pieces build a file field by field, with 16-bit values
 * stored low byte first. Image data passes through TCodePacker, which packs variable-width codes
 * least significant bit first and then cuts the bytes into length-prefixed sub-blocks after the
 * minimum code size byte. SimpleGIF joins a header, a global table, a descriptor, literal data and
 * the trailer.
 */
#include "GifTestSupport.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

TBytes ReadFileBytes(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    if (!In)
        throw std::runtime_error("cannot read " + Path);
    // The empty-braced second iterator is the end-of-stream iterator, so the whole file is copied.
    return TBytes(std::istreambuf_iterator<char>(In), {});
}

TMemoryStream StreamOf(const TBytes& Bytes) {
    TMemoryStream Stream;
    Stream.Write(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
    // Write leaves the position at the end, so the stream is rewound for a reader to start at the
    // first byte.
    Stream.SetPosition(0);
    return Stream;
}

std::unique_ptr<TGIFImage> LoadGIF(const TBytes& Bytes) {
    auto GIF = std::make_unique<TGIFImage>();
    TMemoryStream Stream = StreamOf(Bytes);
    GIF->LoadFromStream(Stream);
    return GIF;
}

// Only EGifException is caught, so any other exception reaches the test; the bitmap serves only as
// AssignTo's target.
std::optional<std::string> Decode(TGIFImage& GIF) {
    try {
        TBitmap Target;
        GIF.AssignTo(&Target);
    } catch (const EGifException& E) {
        return E.message();
    }
    return std::nullopt;
}

TBytes FrameIndices(TBitmap& Frame) {
    TBytes Indices;
    for (int Row = 0; Row < Frame.Height(); ++Row) {
        const std::uint8_t* Line = Frame.ScanLine(Row);
        // Takes exactly Width bytes from each scan line, one byte per pixel, so any row padding is
        // left out.
        Indices.insert(Indices.end(), Line, Line + Frame.Width());
    }
    return Indices;
}

namespace {

// Stores the value low byte first and keeps only its low 16 bits.
void PutU16(TBytes& Out, int Value) {
    Out.push_back(static_cast<std::uint8_t>(Value));
    Out.push_back(static_cast<std::uint8_t>(Value >> 8));
}

// Packs codes LSB first and cuts the bytes into sub-blocks.
class TCodePacker {
public:
    void Put(int Code, int Width) {
        // Count holds the pending bits, always fewer than 8 between calls, and the new code goes
        // above them; for example, Put(256, 9) on an empty packer emits 0x00 and leaves Bits 1
        // with Count 1.
        Bits |= static_cast<std::uint64_t>(Code) << Count;
        Count += Width;
        while (Count >= 8) {
            Bytes.push_back(static_cast<std::uint8_t>(Bits));
            Bits >>= 8;
            Count -= 8;
        }
    }
    // A leftover partial byte is flushed with zero high bits. The bytes are then cut into blocks,
    // each prefixed with its length, so 600 bytes give blocks of 255, 255 and 90. With Terminate
    // false, the zero-length closing block is left out; with no bytes at all, only the code size
    // byte (and the terminator) remain.
    TBytes Finish(int MinCodeSize, bool Terminate) {
        if (Count > 0)
            Bytes.push_back(static_cast<std::uint8_t>(Bits));
        TBytes Out = {static_cast<std::uint8_t>(MinCodeSize)};
        for (std::size_t i = 0; i < Bytes.size(); i += 255) {
            const std::size_t N = std::min<std::size_t>(255, Bytes.size() - i);
            Out.push_back(static_cast<std::uint8_t>(N));
            Out.insert(Out.end(), Bytes.begin() + static_cast<std::ptrdiff_t>(i),
                       Bytes.begin() + static_cast<std::ptrdiff_t>(i + N));
        }
        if (Terminate)
            Out.push_back(0);
        return Out;
    }

private:
    TBytes Bytes;
    std::uint64_t Bits = 0;
    int Count = 0;
};

} // namespace

TBytes GifBytes::Header(int Width, int Height, int Flags, const char* Signature) {
    TBytes Out(Signature, Signature + 6);
    PutU16(Out, Width);
    PutU16(Out, Height);
    Out.push_back(static_cast<std::uint8_t>(Flags));
    Out.push_back(0); // background colour index
    Out.push_back(0); // pixel aspect ratio
    return Out;
}

TBytes GifBytes::GraphicControl(int Hundredths) {
    // Extension introducer 0x21, graphic control label 0xF9, block size 4, then a packed field of
    // 0, so no transparency flag is set.
    TBytes Out = {0x21, 0xF9, 4, 0x00};
    PutU16(Out, Hundredths);
    Out.push_back(0); // transparent colour index
    Out.push_back(0); // end of sub-blocks
    return Out;
}

TBytes GifBytes::ImageDescriptor(int Width, int Height, int Flags, int Left, int Top) {
    // 0x2C is the image separator, followed by left, top, width and height, then the packed flags.
    TBytes Out = {0x2C};
    PutU16(Out, Left);
    PutU16(Out, Top);
    PutU16(Out, Width);
    PutU16(Out, Height);
    Out.push_back(static_cast<std::uint8_t>(Flags));
    return Out;
}

TBytes GifBytes::LiteralImageData(const TBytes& Pixels, int MinCodeSize) {
    // For MinCodeSize 8, ClearCode is 256, the end code is 257, codes are 9 bits and PerClear is
    // 254; 300 pixels give a clear code, 254 literals, another clear code, 46 literals and the end
    // code.
    const int ClearCode = 1 << MinCodeSize;
    const int Width = MinCodeSize + 1;
    // After a clear code, ClearCode - 2 literals keep the code width unchanged.
    const int PerClear = ClearCode - 2;
    TCodePacker Packer;
    // Starting Run at PerClear puts a clear code before the first pixel.
    int Run = PerClear;
    for (std::uint8_t Pixel : Pixels) {
        if (Run == PerClear) {
            Packer.Put(ClearCode, Width);
            Run = 0;
        }
        Packer.Put(Pixel, Width);
        ++Run;
    }
    // The end code comes after at most PerClear literals, so it has the same width.
    Packer.Put(ClearCode + 1, Width);
    return Packer.Finish(MinCodeSize, true);
}

// Codes are written exactly as given, with no clear or end code added, which lets a fixture spell
// out any code stream.
TBytes GifBytes::CodedImageData(int MinCodeSize, const std::vector<std::pair<int, int>>& Codes,
                                bool Terminate) {
    TCodePacker Packer;
    for (const auto& [Code, Width] : Codes)
        Packer.Put(Code, Width);
    return Packer.Finish(MinCodeSize, Terminate);
}

// Each value is truncated to a byte, so entry 100 is (100, 200, 44).
TBytes GifBytes::ColorTable(int Entries) {
    TBytes Out;
    for (int i = 0; i < Entries; ++i) {
        Out.push_back(static_cast<std::uint8_t>(i));
        Out.push_back(static_cast<std::uint8_t>(2 * i));
        Out.push_back(static_cast<std::uint8_t>(3 * i));
    }
    return Out;
}

TBytes Concat(std::initializer_list<TBytes> Parts) {
    TBytes Out;
    for (const TBytes& Part : Parts)
        Out.insert(Out.end(), Part.begin(), Part.end());
    return Out;
}

// TableBits fills the low three bits of the packed flags next to the 0x80 global-table flag, and
// the table holds 2 << TableBits entries, 256 by default. A minimum code size of 8 makes every
// byte value a valid literal, and 0x3B is the trailer.
TBytes SimpleGIF(int Width, int Height, const TBytes& Pixels, int ImageFlags, int TableBits) {
    return Concat({GifBytes::Header(Width, Height, 0x80 | TableBits),
                   GifBytes::ColorTable(2 << TableBits),
                   GifBytes::ImageDescriptor(Width, Height, ImageFlags),
                   GifBytes::LiteralImageData(Pixels, 8), TBytes{0x3B}});
}
