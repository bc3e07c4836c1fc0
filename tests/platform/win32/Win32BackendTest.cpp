// The Win32 backend's own pieces under Wine: the gradient's lines, shortcut names, the
// code-page conversion, GDI handles, and the controls' behaviour through their windows: their
// texts in UTF-16 whatever the ANSI code page, typed and pasted characters, handler errors.

#include "platform/Exception.h"
#include "platform/Gdi.h"
#include "platform/GdiBitmaps.h"
#include "platform/GradientLines.h"
#include "platform/TApplication.h"
#include "platform/TButton.h"
#include "platform/TCanvas.h"
#include "platform/TCheckBox.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TSRGradient.h"
#include "platform/TTimer.h"
#include "platform/win32/Bevels.h"
#include "platform/win32/CanvasPeer.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/FormPeer.h"
#include "platform/win32/PixelsInfo.h"
#include "platform/win32/Shortcut.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WindowControlPeer.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Row y of the window's 350-row background is green 254 - k, for the largest k from 0 to
// 254 with Trunc(70 k / 51) <= y: worked out here from the band layout, not from the code.
TEST(GradientLines, WindowBackgroundRowsFollowTheBandLayout) {
    const auto lines = GradientLines(350, TStartColor::scLime, TEndColor::ecBlack,
                                     TGradientDirection::gdDownRight);
    ASSERT_EQ(lines.size(), 350u);
    std::map<std::uint32_t, int> rowsOfColour;
    for (int y = 0; y < 350; ++y) {
        int k = 0;
        while (k < 254 && (70 * (k + 1)) / 51 <= y) {
            ++k;
        }
        EXPECT_EQ(lines[static_cast<std::size_t>(y)], static_cast<std::uint32_t>(254 - k) << 8)
            << "row " << y;
        ++rowsOfColour[lines[static_cast<std::size_t>(y)]];
    }
    EXPECT_EQ(lines.front(), 0x00FE00u);
    EXPECT_EQ(lines[348], 0u);
    EXPECT_EQ(rowsOfColour.count(0x00FF00u), 0u) << "pure lime never shows";
    int twoRows = 0;
    for (const auto& [colour, rows] : rowsOfColour) {
        twoRows += rows == 2 ? 1 : 0;
    }
    EXPECT_EQ(rowsOfColour.size(), 255u);
    EXPECT_EQ(twoRows, 95);
}

TEST(GradientLines, UpLeftMirrorsAndNothingForNoExtent) {
    const auto down =
        GradientLines(40, TStartColor::scRed, TEndColor::ecWhite, TGradientDirection::gdDownRight);
    auto up =
        GradientLines(40, TStartColor::scRed, TEndColor::ecWhite, TGradientDirection::gdUpLeft);
    std::reverse(up.begin(), up.end());
    EXPECT_EQ(up, down);
    EXPECT_EQ(down.back(), 0xFFFFFFu);
    EXPECT_TRUE(
        GradientLines(0, TStartColor::scRed, TEndColor::ecWhite, TGradientDirection::gdDownRight)
            .empty());
}

TEST(ParseShortcut, NamesOfThePictureButtonsAndWhatIsRefused) {
    const struct {
        const char* Name;
        bool Valid;
        UINT Key;
        bool Control;
    } cases[] = {
        {"F2", true, VK_F2, false},  {"F9", true, VK_F9, false},  {"F12", true, VK_F12, false},
        {"Ctrl+1", true, '1', true}, {"Ctrl+2", true, '2', true}, {"Ctrl+Z", true, 'Z', true},
        {"F0", false, 0, false},     {"F13", false, 0, false},    {"F2x", false, 0, false},
        {"f2", false, 0, false},     {"Ctrl+", false, 0, false},  {"Ctrl+12", false, 0, false},
        {"Ctrl+z", false, 0, false}, {"Alt+1", false, 0, false},  {"", false, 0, false},
        {"F", false, 0, false},
    };
    for (const auto& entry : cases) {
        KeyChord chord;
        EXPECT_EQ(ParseShortcut(entry.Name, chord), entry.Valid) << entry.Name;
        if (entry.Valid) {
            EXPECT_EQ(chord.VirtualKey, entry.Key) << entry.Name;
            EXPECT_EQ(chord.Control, entry.Control) << entry.Name;
        }
    }
}

TEST(WideText, ProgramTextsBecomeUtf16AndBack) {
    const std::string text = "Hier können Sie sich erst mal die Zahlen anschauen. äöüß €";
    const std::wstring wide = ToWide(text);
    EXPECT_EQ(wide, L"Hier k\u00F6nnen Sie sich erst mal die Zahlen anschauen. "
                    L"\u00E4\u00F6\u00FC\u00DF \u20AC");
    EXPECT_EQ(FromWide(wide), text);
    EXPECT_EQ(ToWide("x 2"), L"x 2");
    EXPECT_EQ(ToWide(""), L"");
    EXPECT_EQ(ToWide("a\xFF"), L"a\uFFFD"); // no UTF-8
}

TEST(GdiHandles, PalettesAreGdisOwnAndCounted) {
    const int before = GdiObjectCount();
    TPaletteEntries entries{};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x010203u & 0xFFFFFFu);
    }
    const TPaletteHandle palette = CreatePalette(entries);
    ASSERT_NE(palette, 0u);
    EXPECT_EQ(::GetObjectType(reinterpret_cast<HGDIOBJ>(palette)), static_cast<DWORD>(OBJ_PAL));
    EXPECT_EQ(GetPaletteEntries(palette), entries);
    EXPECT_EQ(GdiObjectCount(), before + 1);
    EXPECT_TRUE(DeleteObject(palette));
    EXPECT_FALSE(DeleteObject(palette)) << "a handle is freed once";
    EXPECT_EQ(GdiObjectCount(), before);
    EXPECT_EQ(GetPaletteEntries(palette), TPaletteEntries{});
    EXPECT_FALSE(DeleteObject(TGdiHandle{0}));
}

TEST(GdiHandles, BitmapHandlesShareTheirPixelsUntilDeleted) {
    auto pixels = std::make_shared<TPixels>(3, 2, 32);
    const std::shared_ptr<const TPixels> shared = pixels;
    const TBitmapHandle bitmap = CreateBitmapHandle(shared);
    ASSERT_NE(bitmap, 0u);
    EXPECT_EQ(::GetObjectType(reinterpret_cast<HGDIOBJ>(bitmap)), static_cast<DWORD>(OBJ_BITMAP));
    EXPECT_EQ(BitmapHandlePixels(bitmap), shared);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_EQ(BitmapHandlePixels(bitmap), nullptr);
    EXPECT_EQ(CreateBitmapHandle(nullptr), 0u);
}

// One column of two 8-bit pixels, red over blue, kept in either row order: GDI draws red on
// top from both, and a bitmap handle made of them holds red in its top row.
TEST(GdiHandles, PixelsOfEitherRowOrderAreDrawnTheRightWayUp) {
    const auto table = std::make_shared<const TPixels::TColorTable>(
        TPixels::TColorTable{0xFF000000u, 0xFFFF0000u, 0xFF0000FFu});
    auto topDown = std::make_shared<TPixels>(1, 2, 8);
    topDown->Row(0)[0] = 1;
    topDown->Row(1)[0] = 2;
    TMemoryStream::TBuffer rows(8, 0);
    rows[0] = 2; // the bottom row first
    rows[4] = 1;
    auto bottomUp = std::make_shared<TPixels>(std::move(rows), 0, 1, 2, 4, true);
    ASSERT_EQ(bottomUp->Row(0)[0], 1);
    for (const auto& pixels : {topDown, bottomUp}) {
        SCOPED_TRACE(pixels->BottomUp() ? "bottom row first" : "top row first");
        pixels->SetColorTable(table);
        const PixelsInfo info(*pixels);
        BITMAPINFO target{};
        target.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        target.bmiHeader.biWidth = 1;
        target.bmiHeader.biHeight = -2; // top row first
        target.bmiHeader.biPlanes = 1;
        target.bmiHeader.biBitCount = 32;
        target.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HBITMAP drawn = ::CreateDIBSection(nullptr, &target, DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(drawn, nullptr);
        HDC dc = ::CreateCompatibleDC(nullptr);
        HGDIOBJ before = ::SelectObject(dc, drawn);
        ::StretchDIBits(dc, 0, 0, 1, 2, 0, 0, 1, 2, pixels->Bytes(), info.Get(), DIB_RGB_COLORS,
                        SRCCOPY);
        ::GdiFlush();
        const auto* drawnRows = static_cast<const std::uint32_t*>(bits);
        EXPECT_EQ(drawnRows[0] & 0xFFFFFFu, 0xFF0000u) << "red on top";
        EXPECT_EQ(drawnRows[1] & 0xFFFFFFu, 0x0000FFu);
        ::SelectObject(dc, before);

        const TBitmapHandle handle = CreateBitmapHandle(pixels);
        ASSERT_NE(handle, 0u);
        std::uint32_t read[2] = {};
        EXPECT_EQ(
            ::GetDIBits(dc, reinterpret_cast<HBITMAP>(handle), 0, 2, read, &target, DIB_RGB_COLORS),
            2);
        EXPECT_EQ(read[0] & 0xFFFFFFu, 0xFF0000u) << "red in the handle's top row";
        EXPECT_EQ(read[1] & 0xFFFFFFu, 0x0000FFu);
        EXPECT_TRUE(DeleteObject(handle));
        ::DeleteDC(dc);
        ::DeleteObject(drawn);
    }
}

// A 32-bit surface of width x height pixels, top row first, for a canvas to draw on.
class DibSurface {
public:
    DibSurface(int width, int height) : width_(width), dc_(::CreateCompatibleDC(nullptr)) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        bitmap_ = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        before_ = ::SelectObject(dc_, bitmap_);
    }
    ~DibSurface() {
        ::SelectObject(dc_, before_);
        ::DeleteObject(bitmap_);
        ::DeleteDC(dc_);
    }
    DibSurface(const DibSurface&) = delete;
    DibSurface& operator=(const DibSurface&) = delete;

    HDC Dc() const { return dc_; }
    TCanvas Canvas(int dpi = 96) const {
        return TCanvas(std::make_unique<GdiCanvasPeer>(dc_, dpi));
    }
    // 0x00RRGGBB
    std::uint32_t Pixel(int x, int y) const {
        ::GdiFlush();
        return static_cast<const std::uint32_t*>(bits_)[y * width_ + x] & 0xFFFFFFu;
    }
    std::vector<std::uint32_t> Pixels(int height) const {
        ::GdiFlush();
        const auto* all = static_cast<const std::uint32_t*>(bits_);
        return {all, all + static_cast<std::ptrdiff_t>(width_) * height};
    }

private:
    int width_;
    HDC dc_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ before_ = nullptr;
    void* bits_ = nullptr;
};

// The face's texts are UTF-8: an umlaut is one letter on the canvas, as the wide call draws it.
TEST(GdiCanvas, TextIsTheFacesUtf8DrawnThroughTheWideCall) {
    const TFont font{"MS Sans Serif", 11, false, clBlack};
    DibSurface ours(120, 16);
    DibSurface wide(120, 16);
    for (const DibSurface* surface : {&ours, &wide}) {
        FillSolid(surface->Dc(), RECT{0, 0, 120, 16}, RGB(255, 255, 255));
    }
    ours.Canvas().TextRect(Rect(0, 0, 120, 16), "Erst mal einpr\u00e4gen", font, taLeftJustify);
    {
        HGDIOBJ before = ::SelectObject(wide.Dc(), FontFor(font));
        ::SetBkMode(wide.Dc(), TRANSPARENT);
        ::SetTextColor(wide.Dc(), RGB(0, 0, 0));
        RECT area{0, 0, 120, 16};
        ::DrawTextW(wide.Dc(), L"Erst mal einpr\u00e4gen", -1, &area,
                    DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        ::SelectObject(wide.Dc(), before);
    }
    EXPECT_EQ(ours.Pixels(16), wide.Pixels(16));
    // Read as code page 1252, the two bytes of the UTF-8 umlaut would be two letters.
    TCanvas measuring = TCanvas::Measuring();
    EXPECT_LT(measuring.TextExtent("\u00e4", font).Width,
              measuring.TextExtent("\u00c3\u00a4", font).Width);
}

// Blended pixels: those with alpha 0 leave what lies beneath, opaque ones cover it.
TEST(GdiCanvas, BlendedPixelsShowTheFaceThroughTheTransparentOnes) {
    DibSurface surface(3, 1);
    FillSolid(surface.Dc(), RECT{0, 0, 3, 1}, RGB(255, 0, 0));
    auto pixels = std::make_shared<TPixels>(2, 1, 32);
    const std::uint32_t row[2] = {0x00000000u, 0xFF0000FFu};
    std::memcpy(pixels->Row(0), row, sizeof(row));
    EXPECT_TRUE(surface.Canvas().BlendPixels(Rect(1, 0, 3, 1), pixels));
    EXPECT_EQ(surface.Pixel(0, 0), 0xFF0000u) << "outside";
    EXPECT_EQ(surface.Pixel(1, 0), 0xFF0000u) << "transparent";
    EXPECT_EQ(surface.Pixel(2, 0), 0x0000FFu) << "opaque";
}

// Pixels made smaller on a scaled screen are averaged, each device pixel the mean of the
// pixels it covers: at 150 % a row of 4 over 2 design pixels is 3 device pixels, (0 * 3 + 30) / 4,
// (30 + 60) / 2 and (60 + 90 * 3) / 4 rounded, on each of the 2 device rows of its 1 design row.
// Blended pixels the same, over what lies beneath as their alpha says.
TEST(GdiCanvas, PixelsMadeSmallerAreAveraged) {
    auto pixels = std::make_shared<TPixels>(4, 1, 32);
    const std::uint32_t row[4] = {0xFF000000u, 0xFF1E1E1Eu, 0xFF3C3C3Cu, 0xFF5A5A5Au};
    std::memcpy(pixels->Row(0), row, sizeof(row));
    const std::vector<std::uint32_t> averaged = {0x080808u, 0x2D2D2Du, 0x535353u};
    for (const bool blended : {false, true}) {
        SCOPED_TRACE(blended ? "blended" : "stretched");
        DibSurface surface(4, 3);
        FillSolid(surface.Dc(), RECT{0, 0, 4, 3}, RGB(255, 0, 0));
        TCanvas canvas = surface.Canvas(144);
        if (blended) {
            EXPECT_TRUE(canvas.BlendPixels(Rect(0, 0, 2, 1), pixels));
        } else {
            canvas.StretchPixels(Rect(0, 0, 2, 1), pixels);
        }
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                EXPECT_EQ(surface.Pixel(x, y), averaged[static_cast<std::size_t>(x)])
                    << x << ", " << y;
            }
            EXPECT_EQ(surface.Pixel(3, y), 0xFF0000u) << "outside";
        }
        EXPECT_EQ(surface.Pixel(0, 2), 0xFF0000u) << "outside";
    }
}

HWND WindowOf(const TControl& control) {
    return static_cast<WindowControlPeer&>(control.Peer()).Handle();
}

// A form with an answer box and a check box, as the main window has them.
class ControlsTest : public ::testing::Test {
protected:
    ControlsTest() : edit_(form_), box_(form_), label_(form_) {
        edit_.SetMaxLength(3);
        edit_.SetOnKeyPress([this](TObject*, char& key) {
            seen_ += key;
            if (key == 'a') {
                key = '7';
            } else if (key < '0' || key > '9') {
                key = '\0';
            }
        });
        box_.SetOnClick([this](TObject*) { ++clicks_; });
        box_.SetBounds(11, 40, 114, 17);
        form_.Show(); // a hidden button takes no click
    }

    void Type(const std::string& keys) {
        for (const char key : keys) {
            ::SendMessageA(WindowOf(edit_), WM_CHAR, static_cast<unsigned char>(key), 1);
        }
    }

    TForm form_;
    TEdit edit_;
    TCheckBox box_;
    TLabel label_;
    std::string seen_;
    int clicks_ = 0;
};

TEST_F(ControlsTest, KeyPressSeesEveryCharacterFirstAndMayChangeOrDropIt) {
    Type("1x\ra2");
    EXPECT_EQ(seen_, "1x\ra2");
    EXPECT_EQ(edit_.Text(), "172") << "x and Enter dropped, a made a 7";
    Type("9");
    EXPECT_EQ(seen_, "1x\ra29") << "the handler sees a key even when the box is full";
    EXPECT_EQ(edit_.Text(), "172") << "at most 3 characters";
}

TEST_F(ControlsTest, EditTextIsTheProgramsOwnEncoding) {
    edit_.SetText("ä1");
    char raw[8] = {};
    ::GetWindowTextA(WindowOf(edit_), raw, sizeof(raw));
    EXPECT_STREQ(raw, "\xE4"
                      "1");
    EXPECT_EQ(edit_.Text(), "ä1");
    edit_.Clear();
    EXPECT_EQ(edit_.Text(), "");
}

TEST_F(ControlsTest, CheckBoxRunsOnClickOncePerChangeWhoeverMakesIt) {
    box_.SetChecked(true);
    box_.SetChecked(true);
    EXPECT_EQ(clicks_, 1);
    ::SendMessageA(WindowOf(box_), BM_CLICK, 0, 0); // the user's click
    EXPECT_FALSE(box_.Checked());
    EXPECT_EQ(clicks_, 2);
    box_.SetChecked(false);
    EXPECT_EQ(clicks_, 2);
}

TEST_F(ControlsTest, AutoSizeLabelGrowsToTheRightWithItsText) {
    label_.SetBounds(101, 6, 7, 15);
    label_.SetFont(TFont{"Times New Roman", 13, true, clBlue});
    label_.SetCaption("0");
    const int one = label_.Width();
    label_.SetCaption("100");
    EXPECT_EQ(label_.Left(), 101);
    EXPECT_GT(label_.Width(), 2 * one);
    EXPECT_GE(label_.Height(), 15) << "the design height stays";
}

TEST_F(ControlsTest, HidingTheFocusedBoxLeavesTheFocusOnTheForm) {
    edit_.SetFocus();
    const bool focused = edit_.Focused(); // a window without activation may not take it
    edit_.SetVisible(false);
    EXPECT_FALSE(edit_.Visible());
    EXPECT_FALSE(edit_.Focused());
    if (focused) {
        EXPECT_TRUE(form_.Focused());
    }
    edit_.SetVisible(true);
    EXPECT_TRUE(edit_.Visible());
}

// Where a window lies in its parent's client area.
RECT PlaceOf(HWND window) {
    RECT place{};
    ::GetWindowRect(window, &place);
    ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// A panel has no window of its own: the controls inside it lie in the form's window, offset
// by the panel's place, and move and hide with it, keeping their own places and visibility.
TEST(PanelTest, ControlsInsideLieInTheFormsWindowAndFollowThePanel) {
    TForm form;
    HWND formWindow = static_cast<FormPeer&>(form.Peer()).Window().Handle();
    TPanel outer(form);
    outer.SetBounds(443, 276, 139, 65);
    TPanel inner(static_cast<TWinControl&>(outer));
    inner.SetBounds(5, 30, 130, 30);
    TCheckBox box(inner);
    box.SetBounds(6, 10, 114, 17);
    TLabel label(outer);
    label.SetBounds(13, 6, 84, 13);
    form.Show();

    HWND window = WindowOf(box);
    EXPECT_EQ(::GetParent(window), formWindow);
    EXPECT_EQ(PlaceOf(window).left, 443 + 5 + 6);
    EXPECT_EQ(PlaceOf(window).top, 276 + 30 + 10);
    EXPECT_EQ(box.Left(), 6);
    EXPECT_EQ(box.Top(), 10);

    outer.SetBounds(400, 200, 139, 65);
    EXPECT_EQ(PlaceOf(window).left, 400 + 5 + 6);
    EXPECT_EQ(PlaceOf(window).top, 200 + 30 + 10);
    EXPECT_EQ(box.Left(), 6);
    EXPECT_EQ(label.Left(), 13);
    EXPECT_EQ(label.Top(), 6);
    EXPECT_EQ(inner.Left(), 5);

    outer.SetVisible(false);
    EXPECT_FALSE(::IsWindowVisible(window));
    EXPECT_TRUE(box.Visible()) << "its own visibility stays";
    box.SetVisible(false);
    outer.SetVisible(true);
    EXPECT_FALSE(::IsWindowVisible(window)) << "hidden by itself, it stays hidden";
    box.SetVisible(true);
    EXPECT_TRUE(::IsWindowVisible(window));
}

// The focus given while the form is hidden (the form's first control, on the classic platform)
// arrives when the form is shown; the hidden form is not activated for it.
TEST(FormFocusTest, FocusGivenWhileHiddenArrivesWhenShown) {
    TForm form;
    TEdit first(form);
    TEdit second(form);
    HWND window = static_cast<FormPeer&>(form.Peer()).Window().Handle();
    second.SetFocus();
    EXPECT_NE(::GetActiveWindow(), window);
    EXPECT_FALSE(second.Focused());
    form.Show();
    EXPECT_EQ(::GetActiveWindow(), window);
    EXPECT_TRUE(second.Focused());
    EXPECT_FALSE(first.Focused());
}

// The texts of a tooltip window's tools as Windows holds them, in UTF-8, sorted.
std::vector<std::string> ToolTexts(HWND tips) {
    std::vector<std::string> texts;
    const auto count = ::SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t text[80] = {};
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.lpszText = text;
        if (::SendMessageW(tips, TTM_ENUMTOOLSW, static_cast<WPARAM>(i),
                           reinterpret_cast<LPARAM>(&tool))) {
            texts.push_back(FromWide(text));
        }
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

TEST_F(ControlsTest, HintsSetBeforeTheTooltipWindowExistsReachItWhenItIsMade) {
    edit_.SetHint("Ergebnis");
    label_.SetHint("Frage");
    box_.SetHint("Merken");
    box_.SetHint(""); // taken back before the window exists
    Tooltips& tips = static_cast<FormPeer&>(form_.Peer()).Tips();
    ASSERT_EQ(tips.Window(), nullptr) << "no tooltip window before the first idle moment";

    tips.Start();
    ASSERT_NE(tips.Window(), nullptr);
    EXPECT_EQ(ToolTexts(tips.Window()), (std::vector<std::string>{"Ergebnis", "Frage"}));

    label_.SetHint("");
    box_.SetHint("Merken");
    edit_.SetHint("Antwort");
    EXPECT_EQ(ToolTexts(tips.Window()), (std::vector<std::string>{"Antwort", "Merken"}))
        << "changes after the start go straight to the tooltip window";
}

// A window's text as Windows holds it.
std::wstring WideWindowText(HWND window) {
    wchar_t text[128] = {};
    ::GetWindowTextW(window, text, 128);
    return text;
}

// The texts reach Windows in UTF-16 and read back the same, under any ANSI code page (this
// program runs under code page 1251 too).
TEST_F(ControlsTest, TextsReachWindowsAsUtf16) {
    TButton button(form_);
    button.SetCaption("&Weiter nächstes");
    box_.SetCaption("Erst mal einprägen !!");
    form_.SetCaption("Zahlorin – Übung");
    edit_.SetHint("Hier können Sie die Zahlen eingeben.");
    const struct {
        HWND Window;
        const wchar_t* Shown;
        std::string Read;
        const char* Written;
    } texts[] = {
        {WindowOf(button), L"&Weiter n\u00e4chstes", button.Caption(), "&Weiter nächstes"},
        {WindowOf(box_), L"Erst mal einpr\u00e4gen !!", box_.Caption(), "Erst mal einprägen !!"},
        {static_cast<FormPeer&>(form_.Peer()).Window().Handle(), L"Zahlorin \u2013 \u00dcbung",
         form_.Caption(), "Zahlorin – Übung"},
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.Written);
        EXPECT_TRUE(::IsWindowUnicode(text.Window));
        EXPECT_EQ(WideWindowText(text.Window), text.Shown);
        EXPECT_EQ(text.Read, text.Written);
    }
    edit_.SetText("ä1");
    EXPECT_EQ(WideWindowText(WindowOf(edit_)), L"\u00e41");
    EXPECT_EQ(edit_.Text(), "ä1");

    Tooltips& tips = static_cast<FormPeer&>(form_.Peer()).Tips();
    tips.Start();
    ASSERT_NE(tips.Window(), nullptr);
    EXPECT_EQ(ToolTexts(tips.Window()),
              (std::vector<std::string>{"Hier können Sie die Zahlen eingeben."}));
}

TEST_F(ControlsTest, TypedCharactersReachTheKeyHandlerAsKeyCharacters) {
    const struct {
        std::vector<wchar_t> Units;
        const char* Seen;
    } typed[] = {
        {{L'7'}, "7"},           {{0x00FC}, "\xFC"}, // ü, the same in Latin-1 under every code page
        {{0x20AC}, "?"},                             // the euro sign lies beyond Latin-1
        {{0xD83D, 0xDE00}, "?"}, // one character beyond the first plane, in two halves
        {{L'\r'}, "\r"},
    };
    for (const auto& entry : typed) {
        SCOPED_TRACE(entry.Seen);
        seen_.clear();
        for (const wchar_t unit : entry.Units) {
            ::SendMessageW(WindowOf(edit_), WM_CHAR, unit, 1);
        }
        EXPECT_EQ(seen_, entry.Seen);
    }
}

void SetClipboardText(const std::wstring& text) {
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    ASSERT_NE(memory, nullptr);
    std::memcpy(::GlobalLock(memory), text.c_str(), bytes);
    ::GlobalUnlock(memory);
    ::SetClipboardData(CF_UNICODETEXT, memory);
    ::CloseClipboard();
}

// Shift+Insert pressed in the box, with the thread's key state saying Shift is down.
void ShiftInsert(HWND window) {
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    const BYTE shift = keys[VK_SHIFT];
    keys[VK_SHIFT] = 0x80;
    ::SetKeyboardState(keys);
    ::SendMessageW(window, WM_KEYDOWN, VK_INSERT, 1);
    keys[VK_SHIFT] = shift;
    ::SetKeyboardState(keys);
}

// Pasted text passes the key handler character by character, whichever road it takes: the
// box refuses "ab-x" as the practice handler would refuse it typed, and was "ab-" before.
TEST_F(ControlsTest, PastedTextPassesTheKeyHandlerAsIfTyped) {
    const struct {
        const char* What;
        std::function<void(HWND)> Paste;
    } roads[] = {
        {"WM_PASTE (the context menu's Paste)",
         [](HWND box) { ::SendMessageW(box, WM_PASTE, 0, 0); }},
        {"Shift+Insert", ShiftInsert},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.What);
        edit_.Clear();
        SetClipboardText(L"b-x");
        road.Paste(WindowOf(edit_));
        EXPECT_EQ(edit_.Text(), "");
        seen_.clear();
        SetClipboardText(L"a-\u00fc\r\n2");
        road.Paste(WindowOf(edit_));
        EXPECT_EQ(seen_, "a-\xFC"
                         "2")
            << "line breaks type nothing";
        EXPECT_EQ(edit_.Text(), "72");
    }
}

// What the error boxes showed: the box's title and the texts inside it.
struct ShownBox {
    std::wstring Title;
    std::vector<std::wstring> Texts;
};
std::vector<ShownBox> ShownBoxes;

BOOL CALLBACK AddText(HWND child, LPARAM box) {
    reinterpret_cast<ShownBox*>(box)->Texts.push_back(WideWindowText(child));
    return TRUE;
}

BOOL CALLBACK CloseMessageBox(HWND window, LPARAM) {
    wchar_t name[16] = {};
    ::GetClassNameW(window, name, 16);
    if (std::wstring(name) == L"#32770" && ::IsWindowVisible(window)) {
        ShownBox box{WideWindowText(window), {}};
        ::EnumChildWindows(window, AddText, reinterpret_cast<LPARAM>(&box));
        ShownBoxes.push_back(box);
        ::PostMessageW(window, WM_COMMAND, IDOK, 0);
    }
    return TRUE;
}

// Runs from the message box's own loop: reads the box and closes it.
void CALLBACK ReadAndCloseBoxes(HWND, UINT, UINT_PTR, DWORD) {
    ::EnumThreadWindows(::GetCurrentThreadId(), CloseMessageBox, 0);
}

// An error a handler raises is shown in a message box titled with the application's title,
// from each road by which Windows runs a handler, and the program goes on.
TEST_F(ControlsTest, HandlerErrorsAreShownInAMessageBox) {
    Application->SetTitle("Zahlorin Übung");
    TButton button(form_);
    button.SetBounds(11, 70, 75, 25);
    TTimer timer;
    timer.SetEnabled(false);
    TForm shown;
    const auto fail = [] { throw Exception("Kaputt: Zähler"); };
    button.SetOnClick([&](TObject*) { fail(); });
    box_.SetOnClick([&](TObject*) { fail(); });
    edit_.SetOnKeyPress([&](TObject*, char&) { fail(); });
    timer.OnTimer = [&](TTimer*) { fail(); };
    shown.SetOnShow([&](TObject*) { fail(); });
    const struct {
        const char* What;
        std::function<void()> Run;
    } roads[] = {
        {"a button's click", [&] { ::SendMessageW(WindowOf(button), BM_CLICK, 0, 0); }},
        {"a check box's click", [&] { ::SendMessageW(WindowOf(box_), BM_CLICK, 0, 0); }},
        {"a typed key", [&] { ::SendMessageW(WindowOf(edit_), WM_CHAR, L'7', 1); }},
        {"a timer's tick", [&] { timer.Fire(); }},
        {"the window's show handler", [&] { shown.Show(); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.What);
        ShownBoxes.clear();
        const UINT_PTR closer = ::SetTimer(nullptr, 0, 50, ReadAndCloseBoxes);
        road.Run();
        ::KillTimer(nullptr, closer);
        ASSERT_EQ(ShownBoxes.size(), 1u);
        EXPECT_EQ(ShownBoxes[0].Title, L"Zahlorin \u00dcbung");
        EXPECT_NE(std::find(ShownBoxes[0].Texts.begin(), ShownBoxes[0].Texts.end(),
                            L"Kaputt: Z\u00e4hler"),
                  ShownBoxes[0].Texts.end());
    }
    EXPECT_TRUE(box_.Checked()) << "the click changed the state before its handler failed";
    EXPECT_EQ(edit_.Text(), "") << "the failed key was discarded";
    EXPECT_TRUE(::IsWindowVisible(static_cast<FormPeer&>(shown.Peer()).Window().Handle()));
    Application->SetTitle("");
}

} // namespace

int main(int argc, char** argv) {
    Application->Initialize();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
