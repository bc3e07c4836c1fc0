// The painted controls' shared painting, recorded on a canvas that keeps the primitives it is
// asked for instead of drawing them: the same calls reach the Qt painter and the Win32 device
// context.
#include "platform/Bevels.h"
#include "platform/GradientLines.h"
#include "platform/TCanvas.h"
#include "platform/TForm.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TPixels.h"
#include "platform/TSRGradient.h"
#include "platform/TSpeedButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Fill {
    TRect Rect;
    TColor Color;
    bool operator==(const Fill&) const = default;
};

struct Blend {
    TRect Rect;
    std::shared_ptr<const TPixels> Pixels;
};

struct Stretch {
    TRect Rect;
    std::shared_ptr<const TPixels> Pixels;
};

struct Text {
    TRect Rect;
    std::string Caption;
    TAlignment Alignment;
    bool Middle;
};

// What a paint asked for, in order within each kind.
struct Recording {
    std::vector<Fill> Fills;
    std::vector<Blend> Blends;
    std::vector<Stretch> Stretches;
    std::vector<Text> Texts;
    std::vector<TRect> Clips;
};

class RecordingPeer : public TCanvasPeer {
public:
    RecordingPeer(Recording& recording, TRect clip, double ratio, bool blends)
        : recording_(recording), clip_(clip), ratio_(ratio), blends_(blends) {}

    void FillRect(const TRect& rect, TColor color) override {
        recording_.Fills.push_back({rect, color});
    }
    void StretchPixels(const TRect& rect, const std::shared_ptr<const TPixels>& pixels) override {
        recording_.Stretches.push_back({rect, pixels});
    }
    bool BlendPixels(const TRect& rect, const std::shared_ptr<const TPixels>& pixels) override {
        recording_.Blends.push_back({rect, pixels});
        return blends_ || pixels->Width() == rect.Width();
    }
    void TextRect(const TRect& rect, const std::string& text, const TFont&, TAlignment alignment,
                  bool middle) override {
        recording_.Texts.push_back({rect, text, alignment, middle});
    }
    TTextExtent TextExtent(const std::string&, const TFont&) override { return {}; }
    void IntersectClipRect(const TRect& rect) override { recording_.Clips.push_back(rect); }
    TRect ClipBox() const override { return clip_; }
    double DevicePixelRatio() const override { return ratio_; }

private:
    Recording& recording_;
    TRect clip_;
    double ratio_;
    bool blends_;
};

// Paints control on a recording canvas: clip is the part being painted; with blends false,
// pixels scaled to another size cannot be drawn (as without the memory for them).
Recording Paint(TControl& control, double ratio = 1, bool blends = true,
                TRect clip = Rect(-1000, -1000, 1000, 1000)) {
    Recording recording;
    TCanvas canvas(std::make_unique<RecordingPeer>(recording, clip, ratio, blends));
    control.Paint(canvas);
    return recording;
}

// The four one-pixel fills of a ring around rect, as DrawBevel lays them.
std::vector<Fill> Ring(TRect r, TColor topLeft, TColor bottomRight) {
    return {{Rect(r.Left, r.Top, r.Right - 1, r.Top + 1), topLeft},
            {Rect(r.Left, r.Top, r.Left + 1, r.Bottom - 1), topLeft},
            {Rect(r.Right - 1, r.Top, r.Right, r.Bottom), bottomRight},
            {Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom), bottomRight}};
}

std::vector<Fill> Rings(std::vector<std::vector<Fill>> rings, Fill face) {
    std::vector<Fill> all;
    for (const auto& ring : rings) {
        all.insert(all.end(), ring.begin(), ring.end());
    }
    all.push_back(face);
    return all;
}

// A 32-bit image of width x height pixels of colour (0x00RRGGBB) with a bottom-left pixel of
// the corner colour.
std::shared_ptr<TPixels> Glyph(int width, int height, std::uint32_t colour, std::uint32_t corner) {
    auto pixels = std::make_shared<TPixels>(width, height, 32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t value = (x == 0 && y == height - 1 ? corner : colour) | 0xFF000000;
            std::memcpy(pixels->Row(y) + x * 4, &value, 4);
        }
    }
    return pixels;
}

std::uint32_t PixelAt(const TPixels& pixels, int x, int y) {
    std::uint32_t value;
    std::memcpy(&value, pixels.Row(y) + x * 4, 4);
    return value;
}

TEST(PanelPaint, BorderOuterAndInnerBevelThenTheFaceAndTheCentredCaption) {
    TForm form;
    TPanel panel(form);
    panel.SetBounds(0, 0, 40, 20);
    panel.SetCaption("Richtig");
    panel.SetBorderStyle(bsSingle);
    panel.SetBevelOuter(bvSpace);
    panel.SetBevelInner(bvLowered);
    const Recording painted = Paint(panel);
    EXPECT_EQ(painted.Fills,
              Rings({Ring(Rect(0, 0, 40, 20), clBtnShadow, clBtnHighlight),
                     Ring(Rect(1, 1, 39, 19), cl3DDkShadow, cl3DLight),
                     Ring(Rect(2, 2, 38, 18), clBtnHighlight, clBtnShadow), // bvSpace as raised
                     Ring(Rect(3, 3, 37, 17), clBtnShadow, clBtnHighlight)},
                    {Rect(4, 4, 36, 16), clBtnFace}));
    ASSERT_EQ(painted.Texts.size(), 1U);
    EXPECT_EQ(painted.Texts[0].Rect, Rect(4, 4, 36, 16));
    EXPECT_EQ(painted.Texts[0].Caption, "Richtig");
    EXPECT_EQ(painted.Texts[0].Alignment, taCenter);
    EXPECT_TRUE(painted.Texts[0].Middle);

    // Without border, raised outside and no inner bevel: two rings of the bevel's width.
    panel.SetBorderStyle(bsNone);
    panel.SetBevelOuter(bvRaised);
    panel.SetBevelInner(bvNone);
    panel.SetBevelWidth(2);
    EXPECT_EQ(Paint(panel).Fills, Rings({Ring(Rect(0, 0, 40, 20), clBtnHighlight, clBtnShadow),
                                         Ring(Rect(1, 1, 39, 19), clBtnHighlight, clBtnShadow)},
                                        {Rect(2, 2, 38, 18), clBtnFace}));
}

TEST(LabelPaint, OpaqueLabelsFillTheirColourUnderTheAlignedCaption) {
    TForm form;
    TLabel label(form);
    label.SetAutoSize(false);
    label.SetBounds(5, 5, 30, 12);
    label.SetCaption("7");
    label.SetAlignment(taCenter);
    Recording painted = Paint(label);
    EXPECT_TRUE(painted.Fills.empty()) << "transparent by default";
    ASSERT_EQ(painted.Texts.size(), 1U);
    EXPECT_EQ(painted.Texts[0].Rect, Rect(0, 0, 30, 12));
    EXPECT_EQ(painted.Texts[0].Alignment, taCenter);
    EXPECT_FALSE(painted.Texts[0].Middle) << "at the top";

    label.SetTransparent(false);
    label.SetColor(clGreen);
    painted = Paint(label);
    EXPECT_EQ(painted.Fills, (std::vector<Fill>{{Rect(0, 0, 30, 12), clGreen}}));
    EXPECT_EQ(painted.Texts.size(), 1U);
}

// The glyph lies against the face's left edge inside the two-pixel edge, centred vertically,
// one pixel further right and down while pressed, clipped to the face; its bottom-left colour
// is transparent.
TEST(SpeedButtonPaint, EdgeFaceAndTheGlyphShiftedWhilePressed) {
    TForm form;
    TSpeedButton button(form);
    button.SetBounds(0, 0, 40, 36);
    button.Glyph().SetPixels(Glyph(30, 30, 0x123456, 0xFF00FF));
    for (const bool pressed : {false, true}) {
        SCOPED_TRACE(pressed ? "pressed" : "up");
        button.SetPressed(pressed);
        const Recording painted = Paint(button);
        const TEdgeColors edge = ButtonEdge(pressed);
        EXPECT_EQ(painted.Fills,
                  Rings({Ring(Rect(0, 0, 40, 36), edge.OuterTopLeft, edge.OuterBottomRight),
                         Ring(Rect(1, 1, 39, 35), edge.InnerTopLeft, edge.InnerBottomRight)},
                        {Rect(2, 2, 38, 34), clBtnFace}));
        EXPECT_EQ(painted.Clips, (std::vector<TRect>{Rect(2, 2, 38, 34)}));
        ASSERT_EQ(painted.Blends.size(), 1U);
        const int shift = pressed ? 1 : 0;
        EXPECT_EQ(painted.Blends[0].Rect, Rect(2 + shift, 3 + shift, 32 + shift, 33 + shift));
        const TPixels& drawn = *painted.Blends[0].Pixels;
        EXPECT_EQ(PixelAt(drawn, 0, 29), 0U) << "the corner colour is transparent";
        EXPECT_EQ(PixelAt(drawn, 1, 29), 0xFF123456U);
        EXPECT_EQ(PixelAt(drawn, 0, 0), 0xFF123456U);
    }
    EXPECT_EQ(Paint(button).Blends[0].Pixels, Paint(button).Blends[0].Pixels)
        << "made transparent once";
    button.Glyph().SetPixels(Glyph(20, 20, 0x00FF00, 0x00FF00));
    const Recording painted = Paint(button);
    ASSERT_EQ(painted.Blends.size(), 1U);
    EXPECT_EQ(painted.Blends[0].Pixels->Width(), 20) << "a new glyph is made anew";
    EXPECT_EQ(PixelAt(*painted.Blends[0].Pixels, 10, 10), 0U) << "all of the corner's colour";
}

// Above a ratio of 1 the large glyph takes the glyph's place; when it cannot be drawn the
// glyph is, from then on.
TEST(SpeedButtonPaint, TheLargeGlyphStandsInAboveARatioOf1) {
    TForm form;
    TSpeedButton button(form);
    button.SetBounds(0, 0, 40, 36);
    button.Glyph().SetPixels(Glyph(30, 30, 0x123456, 0xFF00FF));
    int loads = 0;
    button.SetLargeGlyph([&loads](TBitmap& large) {
        ++loads;
        large.SetPixels(Glyph(60, 60, 0x654321, 0xFF00FF));
    });
    EXPECT_EQ(Paint(button, 1).Blends[0].Pixels->Width(), 30);
    EXPECT_EQ(loads, 0) << "never loaded at a ratio of 1";

    Recording painted = Paint(button, 2);
    ASSERT_EQ(painted.Blends.size(), 1U);
    EXPECT_EQ(painted.Blends[0].Rect, Rect(2, 3, 32, 33)) << "in the glyph's place";
    EXPECT_EQ(painted.Blends[0].Pixels->Width(), 60);
    EXPECT_EQ(PixelAt(*painted.Blends[0].Pixels, 0, 59), 0U) << "its own corner is transparent";
    EXPECT_EQ(loads, 1);

    painted = Paint(button, 1.5, false);
    ASSERT_EQ(painted.Blends.size(), 2U) << "the large glyph tried, then the glyph";
    EXPECT_EQ(painted.Blends[1].Pixels->Width(), 30);
    EXPECT_EQ(Paint(button, 2).Blends.size(), 1U) << "the glyph only from now on";
    EXPECT_EQ(Paint(button, 2).Blends[0].Pixels->Width(), 30);
    EXPECT_EQ(loads, 1);
}

// Lines of one colour go in one fill, and only the part being painted is filled.
TEST(GradientPaint, RunsOfOneColourInsideThePaintedPart) {
    TForm form;
    TSRGradient gradient(form);
    gradient.SetBounds(0, 0, 50, 510); // every band two lines thick
    const Recording whole = Paint(gradient);
    ASSERT_FALSE(whole.Fills.empty());
    EXPECT_EQ(whole.Fills.front(), (Fill{Rect(0, 0, 50, 2), RGBToColor(0, 254, 0)}));
    EXPECT_EQ(whole.Fills.back().Rect.Bottom, 510);
    EXPECT_EQ(whole.Fills.back().Color, clBlack);
    int covered = 0;
    for (const Fill& fill : whole.Fills) {
        EXPECT_EQ(fill.Rect.Top, covered) << "the runs follow one another";
        covered = fill.Rect.Bottom;
    }

    const Recording part = Paint(gradient, 1, true, Rect(10, 101, 20, 104));
    EXPECT_EQ(part.Fills, (std::vector<Fill>{{Rect(10, 101, 20, 102), whole.Fills[50].Color},
                                             {Rect(10, 102, 20, 104), whole.Fills[51].Color}}));
}

// The colours (0x00RRGGBB) of a stretched column of lines, top to bottom.
std::vector<std::uint32_t> ColumnOf(const TPixels& pixels) {
    std::vector<std::uint32_t> column;
    for (int y = 0; y < pixels.Height(); ++y) {
        column.push_back(PixelAt(pixels, 0, y) & 0xFFFFFFu);
    }
    return column;
}

// Above a ratio of 1 the bands are laid over the device's lines: a column of one pixel per
// device line, stretched over the painted part. A gradient 100 design lines tall has 200 device
// lines at 2, fewer than the 256 colours: every band is one device line, where the design's
// lines would each show one colour over two device lines.
TEST(GradientPaint, AtARatioOf2EachBandIsOneDeviceLineOfTheSameColours) {
    TForm form;
    TSRGradient gradient(form);
    gradient.SetBounds(0, 0, 50, 100);
    const Recording painted = Paint(gradient, 2);
    EXPECT_TRUE(painted.Fills.empty());
    ASSERT_EQ(painted.Stretches.size(), 1U);
    EXPECT_EQ(painted.Stretches[0].Rect, Rect(0, 0, 50, 100));
    const TPixels& pixels = *painted.Stretches[0].Pixels;
    ASSERT_EQ(pixels.Width(), 1);
    const std::vector<std::uint32_t> lines = ColumnOf(pixels);
    ASSERT_EQ(lines.size(), 200U);

    // Each line one entry of the same colour table, every one after the one above it.
    const auto colors = GradientColors(TStartColor::scLime, TEndColor::ecBlack);
    std::vector<int> entries;
    for (const std::uint32_t line : lines) {
        const auto entry = std::find(colors.begin(), colors.end(), line);
        ASSERT_NE(entry, colors.end()) << std::hex << line << " is no colour of the table";
        entries.push_back(static_cast<int>(entry - colors.begin()));
    }
    for (std::size_t y = 1; y < entries.size(); ++y) {
        EXPECT_GT(entries[y], entries[y - 1]) << "device line " << y;
    }
    EXPECT_EQ(entries.back(), 255) << "down to the end colour";

    // The design's line y has the colour of the lower of its two device lines.
    const Recording design = Paint(gradient, 1);
    int y = 0;
    for (const Fill& fill : design.Fills) {
        for (; y < fill.Rect.Bottom; ++y) {
            EXPECT_EQ(lines[static_cast<std::size_t>(2 * y + 1)], fill.Color) << "line " << y;
        }
    }
    EXPECT_EQ(y, 100);

    // A repaint draws the same lines again; a new setting or size makes new ones.
    const auto again = Paint(gradient, 2).Stretches[0].Pixels;
    EXPECT_EQ(Paint(gradient, 2).Stretches[0].Pixels, again);
    gradient.SetEndColor(TEndColor::ecWhite);
    EXPECT_EQ(ColumnOf(*Paint(gradient, 2).Stretches[0].Pixels).back(), 0xFFFFFFu);
    gradient.SetBounds(0, 0, 50, 60);
    EXPECT_EQ(Paint(gradient, 2).Stretches[0].Pixels->Height(), 120);
}

// At 1.5 the window's 349 lines are 524 device lines; a part being painted gets the device
// lines under it, whose edges are the design edges scaled and rounded (half up). Unbuffered,
// the lines are worked out on every paint, the same.
TEST(GradientPaint, ThePaintedPartsDeviceLinesAtOtherRatios) {
    TForm form;
    TSRGradient gradient(form);
    gradient.SetBounds(0, 0, 600, 349);
    const auto all = GradientLines(524, TStartColor::scLime, TEndColor::ecBlack,
                                   TGradientDirection::gdDownRight);
    for (const bool buffered : {true, false}) {
        SCOPED_TRACE(buffered ? "buffered" : "unbuffered");
        gradient.SetBuffered(buffered);
        Recording painted = Paint(gradient, 1.5);
        ASSERT_EQ(painted.Stretches.size(), 1U);
        EXPECT_EQ(ColumnOf(*painted.Stretches[0].Pixels), all);

        painted = Paint(gradient, 1.5, true, Rect(10, 101, 20, 104));
        ASSERT_EQ(painted.Stretches.size(), 1U);
        EXPECT_EQ(painted.Stretches[0].Rect, Rect(10, 101, 20, 104));
        EXPECT_EQ(ColumnOf(*painted.Stretches[0].Pixels),
                  std::vector<std::uint32_t>(all.begin() + 152, all.begin() + 156))
            << "device lines 152 (151.5 rounded up) to 156";
    }

    // Across, in columns: a row of pixels, one per device column.
    gradient.SetStyle(TGradientStyle::gsHorizontal);
    gradient.SetBounds(0, 0, 100, 10);
    const Recording painted = Paint(gradient, 2, true, Rect(30, 0, 40, 10));
    ASSERT_EQ(painted.Stretches.size(), 1U);
    const TPixels& row = *painted.Stretches[0].Pixels;
    ASSERT_EQ(row.Width(), 20);
    ASSERT_EQ(row.Height(), 1);
    const auto across = GradientLines(200, TStartColor::scLime, TEndColor::ecBlack,
                                      TGradientDirection::gdDownRight);
    for (int x = 0; x < 20; ++x) {
        EXPECT_EQ(PixelAt(row, x, 0) & 0xFFFFFFu, across[static_cast<std::size_t>(60 + x)]);
    }
}

} // namespace
