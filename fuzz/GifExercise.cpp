#include "fuzz/GifExercise.h"

#include "fuzz/ExerciseSupport.h"
#include "gif/EGifException.h"
#include "gif/TGIFImage.h"
#include "platform/Exception.h"
#include "platform/TBitmap.h"
#include "platform/TCanvas.h"
#include "platform/TMemoryStream.h"
#include "platform/TTimer.h"
#include "platform/qt/CanvasPeer.h"

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <cstring>
#include <vector>

using namespace fuzzing;

namespace {

// Drawing scales a whole frame; a few frames show every path through Draw and the timer.
constexpr int MaxFramesDrawn = 4;
constexpr int TargetSize = 8;

std::vector<std::uint8_t> StoredForm(TGIFImage& GIF) {
    TMemoryStream Stored;
    GIF.WriteData(Stored);
    return BytesOf(Stored);
}

void DrawFrames(TGIFImage& GIF) {
    QImage Target(TargetSize, TargetSize, QImage::Format_ARGB32);
    QPainter Painter(&Target);
    TCanvas Canvas = CanvasOn(Painter);
    const TRect Area = Rect(0, 0, TargetSize, TargetSize);
    Try([&] { GIF.Draw(Canvas, Area); });
    for (int i = 1; i < MaxFramesDrawn && i < GIF.FrameCount(); ++i) {
        GIF.Timer()->OnTimer(GIF.Timer());
        if (GIF.CurrentFrameNumber() < 1 || GIF.CurrentFrameNumber() > GIF.FrameCount())
            std::abort();
        Try([&] { GIF.Draw(Canvas, Area); });
    }
}

} // namespace

void ExerciseGIF(const std::uint8_t* Bytes, std::size_t Size) {
    TGIFImage GIF;
    {
        TMemoryStream Input = StreamOf(Bytes, Size);
        Try([&] { GIF.LoadFromStream(Input); });
    }
    Try([&] {
        TBitmap Bitmap;
        GIF.AssignTo(&Bitmap);
    });
    DrawFrames(GIF);

    // The stored form is written back byte for byte and shares nothing with the source.
    const std::vector<std::uint8_t> Stored = StoredForm(GIF);
    TGIFImage Copy;
    {
        TMemoryStream Input = StreamOf(Stored.data(), Stored.size());
        Try([&] { Copy.ReadData(Input); });
    }
    if (StoredForm(Copy) != Stored)
        std::abort();
    TGIFImage Shared;
    Shared.Assign(&GIF);
    if (!Shared.Equals(&GIF))
        std::abort();

    // The input itself as a stored picture: a length and that many bytes.
    TGIFImage Raw;
    TMemoryStream Input = StreamOf(Bytes, Size);
    if (Try([&] { Raw.ReadData(Input); }))
        Try([&] {
            TBitmap Bitmap;
            Raw.AssignTo(&Bitmap);
        });
}
