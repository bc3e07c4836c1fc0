// Drives the program's window from outside, the way a child would, and checks what it shows:
// finds the window by its title, lists its child windows, posts keys and clicks, reads
// window texts (with the wide calls, as UTF-8) and captures the client area. Texts that are painted
// rather than held by a window (the question, the counters, the uncovered product) are read from
// the capture by drawing each candidate text in the design's font and taking the one that matches.
//
//   window-driver [--dpi DPI] MODE ...            the screen at DPI (96 unless given: the
//                                                  prefix's LogPixels), the window expected
//                                                  at DPI / 96 times the design's size
//   window-driver bare EXE                        the bench's bare window: layout and text
//   window-driver program EXE BROWSER_LOG OUT.bmp ADDRESS
//                                                  the program: answers, Show answer, the
//                                                  home page ADDRESS, Quit; the first capture
//                                                  is written to OUT.bmp
//   window-driver time EXE_A EXE_B RUNS           start-up to the first idle message loop,
//                                                  the two programs in turn, in milliseconds
//
// Every failed check prints one line; the exit status is 0 when all held. Every wait is for a
// state and ends as soon as it holds; ZAHLORIN_DRIVER_PATIENCE (a whole factor, 1 unless set)
// stretches the limits for an emulated machine, where everything takes several times longer.
#include "Patience.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr wchar_t Title[] = L"Zahlorin v 1.0 Beta";
constexpr char TitleText[] = "Zahlorin v 1.0 Beta";
constexpr int ClientWidth = 600;
constexpr int ClientHeight = 349;

int Failures = 0;

// The DPI the program runs at: every place and font height of the design (given at 96 DPI)
// is expected multiplied by Dpi / 96, rounded to the nearest pixel.
int Dpi = 96;

int Scaled(int value) {
    return MulDiv(value, Dpi, 96);
}

RECT Scaled(const RECT& box) {
    return {Scaled(box.left), Scaled(box.top), Scaled(box.right), Scaled(box.bottom)};
}

void Check(bool ok, const std::string& what) {
    if (!ok) {
        std::printf("FAILED: %s\n", what.c_str());
        ++Failures;
    } else {
        std::printf("ok: %s\n", what.c_str());
    }
    std::fflush(stdout);
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds) {
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(Limit(milliseconds));
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// --- The program's process ----------------------------------------------------------------

class Process {
public:
    explicit Process(const std::string& exe) {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        std::string commandLine = "\"" + exe + "\"";
        if (!CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &startup, &info_))
            info_ = {};
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        if (!info_.hProcess)
            return;
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(info_.hProcess, 99);
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }

    bool Started() const { return info_.hProcess != nullptr; }
    HANDLE Handle() const { return info_.hProcess; }
    DWORD Id() const { return info_.dwProcessId; }

    std::optional<DWORD> WaitForExit(int milliseconds) const {
        if (WaitForSingleObject(info_.hProcess, Limit(milliseconds)) != WAIT_OBJECT_0)
            return std::nullopt;
        DWORD status = 0;
        GetExitCodeProcess(info_.hProcess, &status);
        return status;
    }

private:
    PROCESS_INFORMATION info_{};
};

// The visible top-level window with the program's title that belongs to the process.
HWND FindMainWindow(const Process& process, int milliseconds) {
    HWND found = nullptr;
    WaitFor(
        [&] {
            HWND window = FindWindowW(nullptr, Title);
            DWORD owner = 0;
            if (window)
                GetWindowThreadProcessId(window, &owner);
            if (window && owner == process.Id() && IsWindowVisible(window))
                found = window;
            return found != nullptr;
        },
        milliseconds);
    return found;
}

// UTF-16 as UTF-8, the encoding of this file's texts.
std::string Utf8(const wchar_t* text, int length) {
    if (length <= 0)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), size, nullptr, nullptr);
    return result;
}

// A window's text as the window holds it (UTF-16), in UTF-8: read with the wide call, so that
// the ANSI code page of the system cannot change it.
std::string WindowText(HWND window) {
    wchar_t text[256] = {};
    // WM_GETTEXT with a time limit, so that a hung program fails the check instead of the run.
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text),
                             SMTO_ABORTIFHUNG, Limit(2000), &length))
        return "<no answer>";
    return Utf8(text, static_cast<int>(length));
}

struct Child {
    HWND Window;
    std::string Class;
    std::string Text;
    RECT Box; // in the main window's client coordinates
};

struct ChildWalk {
    HWND Main;
    std::vector<Child> Found;
};

BOOL CALLBACK AddChild(HWND window, LPARAM data) {
    auto& walk = *reinterpret_cast<ChildWalk*>(data);
    wchar_t name[64] = {};
    const int length = GetClassNameW(window, name, 64);
    RECT box;
    GetWindowRect(window, &box);
    MapWindowPoints(HWND_DESKTOP, walk.Main, reinterpret_cast<POINT*>(&box), 2);
    walk.Found.push_back({window, Utf8(name, length), WindowText(window), box});
    return TRUE;
}

std::vector<Child> Children(HWND main) {
    ChildWalk walk{main, {}};
    EnumChildWindows(main, AddChild, reinterpret_cast<LPARAM>(&walk));
    return walk.Found;
}

const Child* FindChild(const std::vector<Child>& children,
                       const std::function<bool(const Child&)>& match) {
    auto it = std::find_if(children.begin(), children.end(), match);
    return it == children.end() ? nullptr : &*it;
}

bool SameClass(const std::string& a, const char* b) {
    return lstrcmpiA(a.c_str(), b) == 0;
}

// A click as the mouse makes it, posted at a point of the window's client area.
void PostClick(HWND window, int x, int y) {
    const LPARAM at = MAKELPARAM(x, y);
    PostMessageA(window, WM_MOUSEMOVE, 0, at);
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(window, WM_LBUTTONUP, 0, at);
}

void PostClickCentre(HWND window) {
    RECT box;
    GetClientRect(window, &box);
    PostClick(window, box.right / 2, box.bottom / 2);
}

// A key pressed and released; the program's message loop makes the character of it.
void PostKey(HWND window, WORD key) {
    const UINT scan = MapVirtualKeyA(key, MAPVK_VK_TO_VSC);
    PostMessageA(window, WM_KEYDOWN, key, 1 | (scan << 16));
    PostMessageA(window, WM_KEYUP, key, 1 | (scan << 16) | (3u << 30));
}

void PostText(HWND window, const std::string& digits) {
    for (char c : digits)
        PostKey(window, static_cast<WORD>(c));
}

// Waits until the program has handled everything posted so far.
bool Settle(HWND window) {
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, Limit(5000), &ignored) != 0;
}

// --- Pictures ------------------------------------------------------------------------------

struct Capture {
    int Width = 0;
    int Height = 0;
    std::vector<COLORREF> Pixels; // RGB(), top row first

    COLORREF At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

// An offscreen 32-bit drawing surface; Read() gives its pixels.
class Surface {
public:
    Surface(int width, int height) : width_(width), height_(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }

    HDC Dc() const { return dc_; }

    Capture Read() const {
        GdiFlush();
        Capture capture{width_, height_, {}};
        const auto* bgra = static_cast<const unsigned char*>(bits_);
        capture.Pixels.reserve(static_cast<std::size_t>(width_) * height_);
        for (int i = 0; i < width_ * height_; ++i)
            capture.Pixels.push_back(RGB(bgra[4 * i + 2], bgra[4 * i + 1], bgra[4 * i]));
        return capture;
    }

private:
    int width_, height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    void* bits_ = nullptr;
};

// What the screen shows of the window's client area.
Capture CaptureClient(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    Surface surface(client.right, client.bottom);
    HDC screen = GetDC(nullptr);
    BitBlt(surface.Dc(), 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY);
    ReleaseDC(nullptr, screen);
    return surface.Read();
}

bool WriteBmp(const Capture& capture, const std::string& path) {
    const DWORD rowBytes = (static_cast<DWORD>(capture.Width) * 3 + 3) & ~3u;
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = capture.Width;
    info.biHeight = capture.Height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biSizeImage = rowBytes * capture.Height;
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + info.biSizeImage;
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    std::fwrite(&file, sizeof file, 1, out);
    std::fwrite(&info, sizeof info, 1, out);
    std::vector<unsigned char> row(rowBytes);
    for (int y = capture.Height - 1; y >= 0; --y) {
        for (int x = 0; x < capture.Width; ++x) {
            const COLORREF c = capture.At(x, y);
            row[3 * x] = GetBValue(c);
            row[3 * x + 1] = GetGValue(c);
            row[3 * x + 2] = GetRValue(c);
        }
        std::fwrite(row.data(), 1, row.size(), out);
    }
    return std::fclose(out) == 0;
}

// --- Reading painted text ------------------------------------------------------------------

struct PaintedText {
    const char* Face;
    int Height;
    bool Bold;
    COLORREF Colour;
    RECT Box; // where the label lies, client coordinates
    UINT Format;
};

// The design's painted labels that carry the practice state.
const PaintedText Factor{"Times New Roman",  96,       true, RGB(255, 255, 0),
                         {12, 74, 108, 183}, DT_CENTER};
const PaintedText Multiplier{"Times New Roman",   96,     true, RGB(255, 255, 0),
                             {167, 74, 215, 183}, DT_LEFT};
const PaintedText Answer{"Times New Roman",   96,     true, RGB(255, 255, 0),
                         {305, 80, 456, 195}, DT_LEFT};
// The message panel's caption, centred inside its border and bevels.
const PaintedText Message{"Times New Roman",
                          21,
                          true,
                          RGB(0, 0, 0),
                          {17, 267, 430, 291},
                          DT_CENTER | DT_VCENTER | DT_SINGLELINE};
const PaintedText RightCount{"Times New Roman",    13,     true, RGB(0, 0, 255),
                             {544, 282, 570, 297}, DT_LEFT};

// Pixels near the text colour: anti-aliased edges count when more than half covered.
bool Inked(COLORREF pixel, COLORREF ink) {
    const int distance = std::max({std::abs(GetRValue(pixel) - GetRValue(ink)),
                                   std::abs(GetGValue(pixel) - GetGValue(ink)),
                                   std::abs(GetBValue(pixel) - GetBValue(ink))});
    return distance < 128;
}

// The colour most of the capture's pixels in `place` show that are not ink: the ground the
// text is drawn on.
COLORREF Ground(const Capture& capture, const RECT& place, COLORREF ink) {
    std::map<COLORREF, int> counts;
    for (int y = std::max<int>(place.top, 0); y < place.bottom && y < capture.Height; ++y)
        for (int x = std::max<int>(place.left, 0); x < place.right && x < capture.Width; ++x)
            if (!Inked(capture.At(x, y), ink))
                ++counts[capture.At(x, y)];
    const auto most =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? RGB(255, 255, 255) - ink : most->first;
}

// How well `text`, drawn as the label draws it, covers the inked pixels of the capture in
// the label's box: intersection over union, at the best shift of up to 3 pixels. The text is
// drawn in its colour on the ground it lies on, so that its smoothed edges count as ink where
// the program's do: smoothed (as Wine smooths the window font at 22 pixels), white text on
// black has nearly twice as many pixels past the ink threshold as black text on grey.
double MatchAt(const Capture& capture, const PaintedText& label, const RECT& place, int fontHeight,
               const std::string& text) {
    const int margin = Scaled(3);
    const int width = place.right - place.left + 2 * margin;
    const int height = place.bottom - place.top + 2 * margin;
    Surface surface(width, height);
    RECT all{0, 0, width, height};
    HBRUSH ground = CreateSolidBrush(Ground(capture, place, label.Colour));
    FillRect(surface.Dc(), &all, ground);
    DeleteObject(ground);
    // The character set the program asks for: the default one for the window's own font.
    const BYTE charset =
        lstrcmpA(label.Face, "MS Sans Serif") == 0 ? DEFAULT_CHARSET : ANSI_CHARSET;
    HFONT font = CreateFontA(-fontHeight, 0, 0, 0, label.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                             FALSE, charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH, label.Face);
    HGDIOBJ old = SelectObject(surface.Dc(), font);
    SetBkMode(surface.Dc(), TRANSPARENT);
    SetTextColor(surface.Dc(), label.Colour);
    RECT box{margin, margin, width - margin, height - margin};
    std::wstring wide(text.size() + 1, L'\0');
    wide.resize(static_cast<std::size_t>(
        std::max(0, MultiByteToWideChar(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                        wide.data(), static_cast<int>(wide.size())))));
    DrawTextW(surface.Dc(), wide.c_str(), static_cast<int>(wide.size()), &box,
              label.Format | DT_NOCLIP | DT_NOPREFIX);
    SelectObject(surface.Dc(), old);
    DeleteObject(font);
    const Capture drawn = surface.Read();

    double best = 0;
    for (int dy = -margin; dy <= margin; ++dy) {
        for (int dx = -margin; dx <= margin; ++dx) {
            int both = 0, either = 0;
            for (int y = margin; y < height - margin; ++y) {
                for (int x = margin; x < width - margin; ++x) {
                    const int cx = place.left + x - margin, cy = place.top + y - margin;
                    if (cx < 0 || cy < 0 || cx >= capture.Width || cy >= capture.Height)
                        continue;
                    const bool ink = Inked(capture.At(cx, cy), label.Colour);
                    const bool want = Inked(drawn.At(x - dx, y - dy), label.Colour);
                    both += ink && want;
                    either += ink || want;
                }
            }
            if (either > 0)
                best = std::max(best, static_cast<double>(both) / either);
        }
    }
    return best;
}

// The same for the label at its place and font height at the DPI.
double Match(const Capture& capture, const PaintedText& label, const std::string& text) {
    return MatchAt(capture, label, Scaled(label.Box), Scaled(label.Height), text);
}

// The candidate that matches best, if it matches well and clearly better than the runner-up.
std::optional<std::string> ReadText(const Capture& capture, const PaintedText& label,
                                    const std::vector<std::string>& candidates) {
    std::string bestText;
    double best = -1, second = -1;
    for (const std::string& candidate : candidates) {
        const double score = Match(capture, label, candidate);
        if (score > best) {
            second = best;
            best = score;
            bestText = candidate;
        } else {
            second = std::max(second, score);
        }
    }
    if (best < 0.6 || best - second < 0.1) {
        std::printf("  (no clear reading: best \"%s\" at %.2f, runner-up at %.2f)\n",
                    bestText.c_str(), best, second);
        return std::nullopt;
    }
    return bestText;
}

std::optional<int> Read(const Capture& capture, const PaintedText& label, int from, int to) {
    std::vector<std::string> candidates;
    for (int value = from; value <= to; ++value)
        candidates.push_back(std::to_string(value));
    const auto text = ReadText(capture, label, candidates);
    return text ? std::optional<int>(std::stoi(*text)) : std::nullopt;
}

std::string Shown(std::optional<int> value) {
    return value ? std::to_string(*value) : std::string("nothing readable");
}

// The design's fixed painted texts, each to be read whole: a text cut at its end (the last
// letters missing, or an ellipsis in their place) matches its shorter beginning better.
// Labels size themselves to their text: each box reaches to the next text of its colour.
const PaintedText RightLabel{"MS Sans Serif",      11,     false, RGB(0, 0, 0),
                             {456, 282, 556, 295}, DT_LEFT};
const PaintedText WrongLabel{"MS Sans Serif",      11,     false, RGB(0, 0, 0),
                             {457, 300, 556, 313}, DT_LEFT};
const PaintedText LimitLabel{"Times New Roman",    13,     true, RGB(255, 0, 0),
                             {451, 257, 553, 272}, DT_LEFT};
// The check box's caption lies after its square, which Windows sizes: it starts at the first
// ink after the square.
const PaintedText CheckBoxCaption{"MS Sans Serif", 11, false,
                                  RGB(0, 0, 0),    {}, DT_LEFT | DT_VCENTER | DT_SINGLELINE};

// Pixels a quarter or more covered by the text colour: thin strokes (a colon, an exclamation
// mark) are smoothed into lighter pixels than the shapes' threshold counts.
bool Faint(COLORREF pixel, COLORREF ink) {
    const int distance = std::max({std::abs(GetRValue(pixel) - GetRValue(ink)),
                                   std::abs(GetGValue(pixel) - GetGValue(ink)),
                                   std::abs(GetBValue(pixel) - GetBValue(ink))});
    return distance < 176;
}

// The first inked column in `place`: after `skipFirst` runs of inked columns (the check box's
// square) where asked.
int FirstInkColumn(const Capture& capture, const RECT& place, COLORREF ink, int skipFirst) {
    std::vector<bool> inked;
    for (int x = place.left; x < place.right && x < capture.Width; ++x) {
        bool any = false;
        for (int y = std::max<int>(place.top, 0); y < place.bottom && y < capture.Height; ++y)
            any = any || Faint(capture.At(x, y), ink);
        inked.push_back(any);
    }
    std::size_t at = 0;
    for (int run = 0; run < skipFirst; ++run) {
        while (at < inked.size() && !inked[at])
            ++at;
        while (at < inked.size() && inked[at])
            ++at;
    }
    while (at < inked.size() && !inked[at])
        ++at;
    return place.left + static_cast<int>(at);
}

// Whether `text` reads whole in `place`: drawn in the design's font, it matches well and
// better than each of its beginnings a few characters shorter, with or without an ellipsis.
// `skipFirst` runs of inked columns before the text are no part of it (the check box's square).
bool ReadsWhole(const Capture& capture, const PaintedText& label, const RECT& place, int fontHeight,
                const std::string& text, int skipFirst = 0) {
    RECT from = place;
    from.left = std::max<LONG>(place.left,
                               FirstInkColumn(capture, place, label.Colour, skipFirst) - Scaled(2));
    const auto score = [&](const std::string& candidate) {
        return MatchAt(capture, label, from, fontHeight, candidate);
    };
    const double whole = score(text);
    double cut = 0;
    std::string shorter = text;
    for (int drop = 0; drop < 4 && !shorter.empty(); ++drop) {
        // Whole UTF-8 characters.
        while (!shorter.empty() && (static_cast<unsigned char>(shorter.back()) & 0xC0) == 0x80)
            shorter.pop_back();
        if (!shorter.empty())
            shorter.pop_back();
        cut = std::max({cut, score(shorter), score(shorter + "\xE2\x80\xA6")});
    }
    std::printf("  \"%s\" matches %.2f, cut short at most %.2f\n", text.c_str(), whole, cut);
    return whole >= 0.8 && whole > cut;
}

void CheckFixedTexts(const Capture& capture, const std::vector<Child>& children) {
    const struct {
        const PaintedText* Label;
        const char* Text;
    } fixed[] = {{&RightLabel, "Bis jetzt Richtig ! :"},
                 {&WrongLabel, "Bis jetzt Falsch ! :"},
                 {&LimitLabel, "Sie üben jetzt bis:"}};
    for (const auto& [label, text] : fixed)
        Check(ReadsWhole(capture, *label, Scaled(label->Box), Scaled(label->Height), text),
              std::string("\"") + text + "\" reads whole");
    const char* caption = "Erst mal einprägen !!";
    const Child* box = FindChild(children, [caption](const Child& c) {
        return SameClass(c.Class, "Button") && c.Text == caption;
    });
    if (!box)
        return;
    Check(
        ReadsWhole(capture, CheckBoxCaption, box->Box, Scaled(CheckBoxCaption.Height), caption, 1),
        std::string("the check box's caption \"") + caption + "\" reads whole");
}

// The windows' places in the design, in client coordinates at 96 DPI. The check box may be
// wider: Windows' square for it grows faster than the scale.
struct DesignPlace {
    const char* Class;
    const char* Text;
    RECT Box;
    bool MayWiden;
};
const DesignPlace DesignPlaces[] = {
    {"Edit", "", {305, 77, 457, 194}, false},
    {"Button", "Das richtige &Zeigen", {476, 89, 581, 114}, false},
    {"Button", "&Weiter nächstes", {476, 125, 581, 149}, false},
    {"Button", "&Keine lust mehr !!!!", {476, 160, 581, 184}, false},
    {"Button", "Erst mal einprägen !!", {454, 316, 568, 333}, true},
};

std::string Describe(const RECT& box) {
    return std::to_string(box.left) + "," + std::to_string(box.top) + " " +
           std::to_string(box.right - box.left) + " x " + std::to_string(box.bottom - box.top);
}

// Each window where the design puts it, scaled, within a pixel of rounding.
void CheckPlaces(const std::vector<Child>& children) {
    for (const DesignPlace& place : DesignPlaces) {
        const Child* found = FindChild(children, [&place](const Child& c) {
            return SameClass(c.Class, place.Class) && c.Text == place.Text;
        });
        const RECT want = Scaled(place.Box);
        const auto within = [](LONG a, LONG b) { return std::abs(a - b) <= 1; };
        const bool ok = found && within(found->Box.left, want.left) &&
                        within(found->Box.top, want.top) &&
                        within(found->Box.bottom, want.bottom) &&
                        (place.MayWiden ? found->Box.right >= want.right - 1
                                        : within(found->Box.right, want.right));
        Check(ok, std::string(place.Class) + " \"" + place.Text + "\" at " +
                      (found ? Describe(found->Box) : std::string("nowhere")) + " (want " +
                      Describe(want) + (place.MayWiden ? " or wider)" : ")"));
    }
}

// --- Checks --------------------------------------------------------------------------------

void CheckFrame(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    const int width = Scaled(ClientWidth), height = Scaled(ClientHeight);
    Check(client.right == width && client.bottom == height,
          "client area " + std::to_string(client.right) + " x " + std::to_string(client.bottom) +
              " (want " + std::to_string(width) + " x " + std::to_string(height) + ")");
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    Check((style & WS_CAPTION) == WS_CAPTION && (style & WS_SYSMENU) && (style & WS_MINIMIZEBOX) &&
              !(style & WS_MAXIMIZEBOX) && !(style & WS_THICKFRAME),
          "single fixed border with system menu and minimize box");
    RECT frame, work;
    GetWindowRect(window, &frame);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int dx = (frame.left - work.left) - (work.right - frame.right);
    const int dy = (frame.top - work.top) - (work.bottom - frame.bottom);
    Check(std::abs(dx) <= 1 && std::abs(dy) <= 1, "centred on the work area");
}

int RunBare(const std::string& exe) {
    Process process(exe);
    Check(process.Started(), "starts " + exe);
    if (!process.Started())
        return 1;
    HWND window = FindMainWindow(process, 20000);
    Check(window != nullptr, std::string("a window titled \"") + TitleText + "\"");
    if (!window)
        return 1;
    CheckFrame(window);
    Settle(window);
    const Capture capture = CaptureClient(window);
    Check(Read(capture, Factor, 1, 20) == 3, "the factor reads 3");
    Check(Read(capture, Multiplier, 2, 9) == 7, "the table reads 7");
    Check(Read(capture, RightCount, 0, 99) == 0, "the right count reads 0");
    PostMessageA(window, WM_CLOSE, 0, 0);
    const auto status = process.WaitForExit(10000);
    Check(status == 0u, "closing ends it with status 0");
    return Failures == 0 ? 0 : 1;
}

// The product of the question on screen, or nothing when it cannot be read.
std::optional<int> Product(const Capture& capture) {
    const auto factor = Read(capture, Factor, 1, 20);
    const auto multiplier = Read(capture, Multiplier, 2, 9);
    if (!factor || !multiplier)
        return std::nullopt;
    std::printf("  question on screen: %d * %d\n", *factor, *multiplier);
    return *factor * *multiplier;
}

// The message panel's text, as the capture shows it: the panel is painted by the window.
std::string PanelMessage(HWND window) {
    const auto shown =
        ReadText(CaptureClient(window), Message, {"Das ist richtig!!", "Das ist falsch!!"});
    return shown ? *shown : std::string();
}

bool WaitForMessage(HWND window, const std::string& message) {
    const bool ok = WaitFor([&] { return PanelMessage(window) == message; }, 5000);
    Check(ok, "the panel says \"" + message + "\" (it says \"" + PanelMessage(window) + "\")");
    return ok;
}

std::string ReadFile(const std::string& path) {
    std::string text;
    if (std::FILE* in = std::fopen(path.c_str(), "rb")) {
        char buffer[512];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
            text.append(buffer, n);
        std::fclose(in);
    }
    return text;
}

int RunProgram(const std::string& exe, const std::string& browserLog, const std::string& out,
               const std::string& address) {
    DeleteFileA(browserLog.c_str());
    Process process(exe);
    Check(process.Started(), "starts " + exe);
    if (!process.Started())
        return 1;
    HWND window = FindMainWindow(process, 20000);
    Check(window != nullptr, std::string("a window titled \"") + TitleText + "\"");
    if (!window)
        return 1;
    CheckFrame(window);
    Settle(window);

    const auto children = Children(window);
    for (const Child& child : children)
        std::printf("  child %s \"%s\" at %ld,%ld %ld x %ld\n", child.Class.c_str(),
                    child.Text.c_str(), child.Box.left, child.Box.top,
                    child.Box.right - child.Box.left, child.Box.bottom - child.Box.top);
    const Child* edit =
        FindChild(children, [](const Child& c) { return SameClass(c.Class, "Edit"); });
    const Child* show = FindChild(children, [](const Child& c) {
        return SameClass(c.Class, "Button") && c.Text == "Das richtige &Zeigen";
    });
    const Child* quit = FindChild(children, [](const Child& c) {
        return SameClass(c.Class, "Button") && c.Text == "&Keine lust mehr !!!!";
    });
    CheckPlaces(children);
    Check(edit && show && quit, "an EDIT answer box, the Show answer and Quit buttons");
    if (!(edit && show && quit))
        return 1;
    // Texts beyond ASCII read back as the program wrote them, whatever the code page.
    for (const char* text : {"&Weiter nächstes", "Erst mal einprägen !!"}) {
        const Child* found = FindChild(children, [text](const Child& c) {
            return SameClass(c.Class, "Button") && c.Text == text;
        });
        Check(found != nullptr, std::string("a button \"") + text + "\"");
    }

    Capture capture = CaptureClient(window);
    Check(WriteBmp(capture, out), "client area written to " + out);
    CheckFixedTexts(capture, children);

    // A right answer.
    auto product = Product(capture);
    Check(product.has_value(), "the question can be read");
    if (!product)
        return 1;
    PostText(edit->Window, std::to_string(*product));
    PostKey(edit->Window, VK_RETURN);
    Settle(window);
    WaitForMessage(window, "Das ist richtig!!");
    capture = CaptureClient(window);
    const auto rights = Read(capture, RightCount, 0, 99);
    Check(rights == 1, "the right count reads 1 (reads " + Shown(rights) + ")");

    // A wrong one.
    product = Product(capture);
    Check(product.has_value(), "the next question can be read");
    if (product) {
        PostText(edit->Window, std::to_string(*product + 1));
        PostKey(edit->Window, VK_RETURN);
        Settle(window);
        WaitForMessage(window, "Das ist falsch!!");
    }

    // Show answer hides the box and uncovers the product; a second click covers it again.
    capture = CaptureClient(window);
    product = Product(capture);
    PostClickCentre(show->Window);
    Settle(window);
    Check(WaitFor([&] { return !IsWindowVisible(edit->Window); }, 3000),
          "Show answer hides the answer box");
    if (product) {
        Settle(window);
        capture = CaptureClient(window);
        const auto uncovered = Read(capture, Answer, 2, 180);
        Check(uncovered == *product, "the uncovered answer reads " + std::to_string(*product) +
                                         " (reads " + Shown(uncovered) + ")");
    }
    PostClickCentre(show->Window);
    Settle(window);
    Check(WaitFor([&] { return IsWindowVisible(edit->Window) != FALSE; }, 3000),
          "a second click shows the answer box again");

    // The home-page banner (Image1 at 45, 301, 350 x 50): the shell gets the address while
    // the window goes on answering.
    PostClick(window, Scaled(45 + 175), Scaled(301 + 20));
    Check(Settle(window), "the window answers at once after the home-page click");
    const bool opened = WaitFor([&] { return ReadFile(browserLog) == address + "\n"; }, 15000);
    Check(opened,
          "the shell opened " + address + " (the browser got \"" + ReadFile(browserLog) + "\")");

    // Quit.
    PostClickCentre(quit->Window);
    const auto status = process.WaitForExit(10000);
    Check(status == 0u, "Quit ends the program with status 0");
    return Failures == 0 ? 0 : 1;
}

// Start-up until the program's message loop first waits for input, which comes after the
// first paint has been handled; the window is then closed and the process waited for.
int RunTime(const std::string& a, const std::string& b, int runs) {
    for (int run = 0; run < runs; ++run) {
        for (const std::string* exe : {&a, &b}) {
            const auto start = std::chrono::steady_clock::now();
            Process process(*exe);
            if (!process.Started() || WaitForInputIdle(process.Handle(), Limit(20000)) != 0) {
                std::printf("FAILED: %s did not start\n", exe->c_str());
                return 1;
            }
            HWND window = FindMainWindow(process, 20000);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            std::printf("%s %.2f\n", exe == &a ? "a" : "b", ms);
            std::fflush(stdout);
            if (window)
                PostMessageA(window, WM_CLOSE, 0, 0);
            process.WaitForExit(10000);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "--dpi") {
        Dpi = std::atoi(args[1].c_str());
        if (Dpi < 48 || Dpi > 480) {
            std::fprintf(stderr, "--dpi: 48 to 480\n");
            return 2;
        }
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() == 2 && args[0] == "bare")
        return RunBare(args[1]);
    if (args.size() == 5 && args[0] == "program")
        return RunProgram(args[1], args[2], args[3], args[4]);
    if (args.size() == 4 && args[0] == "time")
        return RunTime(args[1], args[2], std::atoi(args[3].c_str()));
    std::fprintf(
        stderr,
        "usage: window-driver [--dpi DPI] bare EXE | program EXE BROWSER_LOG OUT.bmp ADDRESS | "
        "time EXE_A EXE_B RUNS\n");
    return 2;
}
