/*
 * Maps each TGIFError to its message text and throws an EGifException carrying that text.
 */
#include "gif/EGifException.h"

#include <array>
#include <string>

namespace {

constexpr std::array<std::string_view, 10> Texts = {
    "GIF file not found", "Not a GIF file", "Missing color table",
    "Bad data",           "No data",        "Unexpected EOF",
    "Bad code size",      "Bad code",       "Bad bit size",
    "Bad bitmap",
};
// The texts follow the enum's order, so the last enumerator plus one must equal their count.
static_assert(static_cast<std::size_t>(TGIFError::BadBitmap) + 1 == Texts.size());

} // namespace

std::string_view TGIFErrorText(TGIFError Error) {
    return Texts[static_cast<std::size_t>(Error)];
}

void RaiseGIFError(TGIFError Error) {
    throw EGifException(std::string(TGIFErrorText(Error)));
}
