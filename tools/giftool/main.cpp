// gif-inspect: loads a GIF through the picture system, decodes it and lists its frames and
// delays; with --raw it also writes each frame's palette indices and palette.
//
//   gif-inspect FILE
//   gif-inspect --raw DIR FILE
//
// Frames and delays are numbered from 1, as the picture counts them. Exit status: 0 when
// the file decodes, 2 after an error (printed as "error TEXT" after what was decoded), 64
// for wrong usage.

#include "gif/DFGif.h"
#include "platform/Exception.h"
#include "platform/TBitmap.h"
#include "platform/TPicture.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int ExitOK = 0;
constexpr int ExitError = 2;
constexpr int ExitUsage = 64;

bool WriteFile(const std::string& Name, const std::vector<char>& Bytes) {
    std::ofstream Out(Name, std::ios::binary);
    Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    return static_cast<bool>(Out);
}

// frame-K.idx: W x H indices, top row first; frame-K.pal: 256 x red, green, blue.
void WriteRaw(const std::string& Dir, int Number, TBitmap& Frame) {
    const std::string Base = Dir + "/frame-" + std::to_string(Number);
    std::vector<char> Indices;
    Indices.reserve(static_cast<std::size_t>(Frame.Width()) *
                    static_cast<std::size_t>(Frame.Height()));
    for (int Row = 0; Row < Frame.Height(); ++Row) {
        const std::uint8_t* Line = Frame.ScanLine(Row);
        Indices.insert(Indices.end(), Line, Line + Frame.Width());
    }
    std::vector<char> Palette;
    for (int i = 0; i < 256; ++i) {
        const std::uint32_t Entry = Frame.ColorTableEntry(i);
        Palette.push_back(static_cast<char>(Entry >> 16));
        Palette.push_back(static_cast<char>(Entry >> 8));
        Palette.push_back(static_cast<char>(Entry));
    }
    if (!WriteFile(Base + ".idx", Indices) || !WriteFile(Base + ".pal", Palette))
        throw Exception("Cannot write " + Base);
}

void PrintResults(const TGIFImage& GIF, const std::string& RawDir) {
    std::cout << "frames " << GIF.FrameCount() << '\n';
    for (int i = 0; i < GIF.FrameCount(); ++i) {
        TBitmap& Frame = *GIF.Frame(i);
        std::cout << "frame " << i + 1 << ' ' << Frame.Width() << 'x' << Frame.Height() << '\n';
        if (!RawDir.empty())
            WriteRaw(RawDir, i + 1, Frame);
    }
    for (std::size_t i = 0; i < GIF.DelayList().size(); ++i)
        std::cout << "delay " << i + 1 << ' ' << GIF.DelayList()[i].Milliseconds << '\n';
}

} // namespace

int main(int argc, char** argv) {
    std::string RawDir;
    std::string FileName;
    if (argc == 2 && std::string(argv[1]) != "--raw") {
        FileName = argv[1];
    } else if (argc == 4 && std::string(argv[1]) == "--raw") {
        RawDir = argv[2];
        FileName = argv[3];
    } else {
        std::cerr << "usage: gif-inspect [--raw DIR] FILE\n";
        return ExitUsage;
    }

    RegisterGIFImage();
    int Status = ExitOK;
    {
        TPicture Picture;
        try {
            Picture.LoadFromFile(FileName);
            auto* GIF = dynamic_cast<TGIFImage*>(Picture.Graphic());
            if (GIF == nullptr)
                throw Exception(FileName + " is not a GIF picture");
            std::string Error;
            try {
                TBitmap Decoded;
                Decoded.Assign(GIF); // the first use decodes
            } catch (const Exception& E) {
                Error = E.message();
            }
            PrintResults(*GIF, RawDir);
            if (!Error.empty())
                throw Exception(Error);
        } catch (const Exception& E) {
            std::cout << "error " << E.message() << '\n';
            Status = ExitError;
        }
    }
    UnregisterGIFImage();
    return Status;
}
