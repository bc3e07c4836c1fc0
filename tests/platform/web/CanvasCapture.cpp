// The web build's canvas for the picture tests. Under node there is no browser canvas, so the
// pictures are drawn onto a software surface of the test's own: the pixels copied or repeated
// to the place as a canvas draws an image without smoothing, clipped to the surface.

#include "Capture.h"

#include "platform/TCanvas.h"
#include "platform/TCanvasPeer.h"
#include "platform/TGraphic.h"
#include "platform/TPixels.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Writes straight into the capture's Colours, one row of Width entries after another. Every write
// goes through Clipped, so it stays inside Clip, which starts as the whole capture and can only
// shrink.
class TSoftwareCanvasPeer final : public TCanvasPeer {
public:
    // Target must already hold Width * Height colours before anything is drawn, and must outlive
    // the peer.
    explicit TSoftwareCanvasPeer(TCapture& Target)
        : Target(Target), Clip{0, 0, Target.Width, Target.Height} {}

    void FillRect(const TRect& Rect, TColor Color) override {
        const TRect Place = Clipped(Rect);
        for (int Y = Place.Top; Y < Place.Bottom; ++Y)
            for (int X = Place.Left; X < Place.Right; ++X)
                At(X, Y) = Color & 0xFFFFFFu;
    }

    void StretchPixels(const TRect& Rect, const std::shared_ptr<const TPixels>& Pixels) override {
        Stretch(Rect, Pixels, false);
    }

    bool BlendPixels(const TRect& Rect, const std::shared_ptr<const TPixels>& Pixels) override {
        // A missing picture or one that is not 32-bit draws nothing, and false reports that.
        if (!Pixels || Pixels->Bits() != 32)
            return false;
        Stretch(Rect, Pixels, true);
        return true;
    }

    // No text is drawn or measured in the picture tests.
    void TextRect(const TRect&, const std::string&, const TFont&, TAlignment, bool) override {}
    TTextExtent TextExtent(const std::string&, const TFont&) override { return {}; }

    void IntersectClipRect(const TRect& Rect) override { Clip = Clipped(Rect); }
    TRect ClipBox() const override { return Clip; }

private:
    std::uint32_t& At(int X, int Y) {
        return Target.Colours[static_cast<std::size_t>(Y) * static_cast<std::size_t>(Target.Width) +
                              static_cast<std::size_t>(X)];
    }

    TRect Clipped(const TRect& Rect) const {
        TRect Place{std::max(Rect.Left, Clip.Left), std::max(Rect.Top, Clip.Top),
                    std::min(Rect.Right, Clip.Right), std::min(Rect.Bottom, Clip.Bottom)};
        // An empty intersection is kept empty rather than negative, so the loops run zero times.
        // For example, a right edge of 20 against a left edge of 50 becomes 50.
        Place.Right = std::max(Place.Right, Place.Left);
        Place.Bottom = std::max(Place.Bottom, Place.Top);
        return Place;
    }

    // The source pixel whose centre lies nearest: each device pixel takes the pixel under its
    // own centre.
    static int Source(int Offset, int Size, int Span) {
        // Rounds to the source pixel under the centre of device pixel Offset, using 64-bit
        // arithmetic for the products. For example, stretching 2 source pixels over 4 device
        // pixels gives 2/8, 6/8, 10/8 and 14/8, which truncate to 0, 0, 1 and 1.
        const long long Index = (2LL * Offset + 1) * Size / (2LL * Span);
        return static_cast<int>(std::clamp<long long>(Index, 0, Size - 1));
    }

    static std::uint32_t ColourOf(const TPixels& Pixels, int X, int Y) {
        const std::uint8_t* Row = Pixels.Row(Y);
        if (Pixels.Bits() == 8) {
            const auto& Table = Pixels.ColorTable();
            // An index past the colour table reads as opaque black instead of reading beyond its
            // end.
            return Row[X] < Table.size() ? Table[Row[X]] : 0xFF000000u;
        }
        std::uint32_t Word = 0;
        // memcpy reads the word without needing the row to be aligned, in host byte order.
        std::memcpy(&Word, Row + 4 * static_cast<std::size_t>(X), 4);
        return Word;
    }

    // Alpha premultiplied: source + beneath * (255 - alpha) / 255, per channel.
    static std::uint32_t Over(std::uint32_t Source, std::uint32_t Beneath) {
        // With alpha 0x80, Rest is 127, so a source channel of 0x40 over 0xFF gives 64 + 255 * 127
        // / 255 = 191. Any sum above 255 is clamped, and the result's alpha byte is 0.
        const std::uint32_t Rest = 255 - (Source >> 24);
        std::uint32_t Result = 0;
        for (int Shift = 0; Shift < 24; Shift += 8) {
            const std::uint32_t Channel =
                ((Source >> Shift) & 0xFF) + ((Beneath >> Shift) & 0xFF) * Rest / 255;
            Result |= std::min<std::uint32_t>(Channel, 255) << Shift;
        }
        return Result;
    }

    void Stretch(const TRect& Rect, const std::shared_ptr<const TPixels>& Pixels, bool Blend) {
        const int Span = Rect.Right - Rect.Left;
        const int Rise = Rect.Bottom - Rect.Top;
        // An empty picture or an empty destination returns here, which also keeps Source from
        // dividing by zero.
        if (!Pixels || Pixels->Width() <= 0 || Pixels->Height() <= 0 || Span <= 0 || Rise <= 0)
            return;
        const TRect Place = Clipped(Rect);
        for (int Y = Place.Top; Y < Place.Bottom; ++Y) {
            // Offsets are measured from the unclipped Rect, so clipping hides part of the picture
            // without shifting it.
            const int Row = Source(Y - Rect.Top, Pixels->Height(), Rise);
            for (int X = Place.Left; X < Place.Right; ++X) {
                const std::uint32_t Colour =
                    ColourOf(*Pixels, Source(X - Rect.Left, Pixels->Width(), Span), Row);
                // The pixel already there is read as the backdrop before it is overwritten.
                At(X, Y) = (Blend ? Over(Colour, At(X, Y)) : Colour) & 0xFFFFFFu;
            }
        }
    }

    TCapture& Target;
    TRect Clip;
};

} // namespace

TCapture DrawnOnCanvas(TGraphic& Graphic, int Width, int Height, std::uint32_t Background) {
    TCapture Capture{Width, Height, {}};
    Capture.Colours.assign(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height),
                           Background);
    // Canvas is declared after Capture, so it and the peer that refers to Capture are destroyed
    // first.
    TCanvas Canvas(std::make_unique<TSoftwareCanvasPeer>(Capture));
    Canvas.StretchDraw(TRect{0, 0, Width, Height}, &Graphic);
    return Capture;
}
