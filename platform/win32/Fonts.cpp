#include "platform/win32/Fonts.h"

#include "platform/win32/Dpi.h"
#include "platform/win32/GdiHandle.h"

#include <cstring>
#include <utility>
#include <vector>

namespace {

// The window's own font takes the default character set; the design's other fonts ask for
// the ANSI set explicitly.
constexpr const char* WindowFontName = "MS Sans Serif";

FontHandle MakeFont(const TFont& font) {
    LOGFONTA log{};
    log.lfHeight = -font.Height; // negative: the character height without internal leading
    log.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
    log.lfCharSet = font.Name == WindowFontName ? DEFAULT_CHARSET : ANSI_CHARSET;
    log.lfOutPrecision = OUT_DEFAULT_PRECIS;
    log.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    log.lfQuality = DEFAULT_QUALITY;
    log.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    std::strncpy(log.lfFaceName, font.Name.c_str(), LF_FACESIZE - 1);
    return FontHandle(::CreateFontIndirectA(&log));
}

} // namespace

HFONT FontFor(const TFont& font, int dpi) {
    // The colour is not part of a GDI font, so fonts that differ only in colour share one.
    static std::vector<std::pair<TFont, FontHandle>> fonts;
    TFont key = font;
    key.Color = clWindowText;
    key.Height = Scaled(font.Height, dpi);
    for (const auto& [known, handle] : fonts) {
        if (known == key) {
            return handle.Get();
        }
    }
    FontHandle made = MakeFont(key);
    if (!made) {
        return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    }
    fonts.emplace_back(key, std::move(made));
    return fonts.back().second.Get();
}

HDC MeasuringDC() {
    static const HDC dc = ::CreateCompatibleDC(nullptr);
    return dc;
}
