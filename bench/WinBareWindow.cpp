// The yardstick for start-up cost under Wine: a plain Win32 window of the program's size,
// border, title and icon that shows the program's question and one counter line in its fonts
// and colours, where the program shows them. With --quit-after-paint it ends after its first
// paint; otherwise it runs until closed, so that the window driver can be tried on it.
#include <windows.h>

#include <cstring>
#include <iterator>

namespace {

struct Text {
    const char* Caption;
    const char* Face;
    int Height; // em height in pixels
    bool Bold;
    COLORREF Colour;
    RECT Box; // client coordinates
    UINT Format;
};

// The question "3 * 7 =" in the answer font, and the right count with its caption.
const Text Texts[] = {
    {"3", "Times New Roman", 96, true, RGB(255, 255, 0), {12, 74, 108, 183}, DT_CENTER},
    {"*   =", "Times New Roman", 96, true, RGB(255, 255, 0), {111, 83, 286, 192}, DT_LEFT},
    {"7", "Times New Roman", 96, true, RGB(255, 255, 0), {167, 74, 215, 183}, DT_LEFT},
    {"Bis jetzt Richtig ! :",
     "MS Sans Serif",
     11,
     false,
     RGB(0, 0, 0),
     {456, 282, 540, 295},
     DT_LEFT},
    {"0", "Times New Roman", 13, true, RGB(0, 0, 255), {544, 282, 551, 297}, DT_LEFT},
};

constexpr char Title[] = "Zahlorin v 1.0 Beta";
constexpr int ClientWidth = 600;
constexpr int ClientHeight = 349;
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

bool QuitAfterPaint = false;
HFONT Fonts[std::size(Texts)] = {};

void Paint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(dc, TRANSPARENT);
    for (std::size_t i = 0; i < std::size(Texts); ++i) {
        const Text& text = Texts[i];
        HGDIOBJ old = SelectObject(dc, Fonts[i]);
        SetTextColor(dc, text.Colour);
        RECT box = text.Box;
        DrawTextA(dc, text.Caption, -1, &box, text.Format | DT_NOCLIP | DT_NOPREFIX);
        SelectObject(dc, old);
    }
    EndPaint(window, &paint);
    if (QuitAfterPaint)
        PostQuitMessage(0);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int show) {
    QuitAfterPaint = std::strstr(commandLine, "--quit-after-paint") != nullptr;
    for (std::size_t i = 0; i < std::size(Texts); ++i)
        Fonts[i] = CreateFontA(-Texts[i].Height, 0, 0, 0, Texts[i].Bold ? FW_BOLD : FW_NORMAL,
                               FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, Texts[i].Face);

    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, "MAINICON");
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = "ZahlorinBareWindow";
    if (!RegisterClassA(&windowClass))
        return 1;

    // The window's outer size for a 600 x 349 client area, centred on the work area.
    RECT frame{0, 0, ClientWidth, ClientHeight};
    AdjustWindowRect(&frame, Style, FALSE);
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    HWND window = CreateWindowExA(0, windowClass.lpszClassName, Title, Style,
                                  work.left + (work.right - work.left - width) / 2,
                                  work.top + (work.bottom - work.top - height) / 2, width, height,
                                  nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    ShowWindow(window, show);
    UpdateWindow(window);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    for (HFONT font : Fonts)
        DeleteObject(font);
    return 0;
}
