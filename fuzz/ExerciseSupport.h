#pragma once
// Small pieces every fuzz exercise uses: a stream over the input, calls that may raise the
// program's own errors, and a canvas to draw on.

#include "gif/EGifException.h"
#include "platform/Exception.h"
#include "platform/TCanvas.h"
#include "platform/TGraphic.h"
#include "platform/TMemoryStream.h"
#include "platform/qt/CanvasPeer.h"

#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzzing {

// A stream holding Bytes after Lead bytes of no meaning, at the position of Bytes.
inline TMemoryStream StreamOf(const std::uint8_t* Bytes, std::size_t Size, std::int64_t Lead = 0) {
    TMemoryStream Stream;
    Stream.SetSize(Lead);
    Stream.SetPosition(Lead);
    Stream.Write(Bytes, static_cast<std::int64_t>(Size));
    Stream.SetPosition(Lead);
    return Stream;
}

inline std::vector<std::uint8_t> BytesOf(TMemoryStream& Stream) {
    return {Stream.Memory(), Stream.Memory() + Stream.Size()};
}

// Either the call succeeds or it raises one of the program's own errors; anything else
// (std::bad_alloc, a crash) escapes to the fuzzer.
template <class F> bool Try(F&& Call) {
    try {
        Call();
        return true;
    } catch (const EGifException&) {
    } catch (const Exception&) {
    }
    return false;
}

// Draws Graphic scaled into a small image, as a picture control would.
inline void DrawSmall(TGraphic& Graphic) {
    constexpr int TargetSize = 8;
    QImage Target(TargetSize, TargetSize, QImage::Format_ARGB32);
    QPainter Painter(&Target);
    TCanvas Canvas = CanvasOn(Painter);
    Try([&] { Graphic.Draw(Canvas, Rect(0, 0, TargetSize, TargetSize)); });
}

} // namespace fuzzing
