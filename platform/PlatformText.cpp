/*
 * Fills the platform layer's message patterns with up to two arguments: each %1 or %2 in the
 * chosen pattern is replaced by Arg1 or Arg2. Every other character, including a lone percent sign
 * or one before another digit, is copied as it stands.
 */
#include "platform/PlatformText.h"

#include <array>

namespace {

// Indexed in TPlatformText's order, so an entry added here must take the same place in the enum;
// at() raises std::out_of_range past the table.
constexpr std::array<std::string_view, 14> Texts = {
    "Stream read error",
    "Stream write error",
    "Cannot open file \"%1\"",
    "Cannot create file \"%1\"",
    "Abstract method called: %1.%2",
    "Cannot assign a %1 to a %2",
    "Unknown picture file extension (.%1)",
    "Unknown picture class %1",
    "Unsupported clipboard format",
    "Bitmap image is not valid",
    "zahlorin: %1",
    "zahlorin: no display found (DISPLAY is not set); to run without one, use: xvfb-run -a "
    "zahlorin",
    "zahlorin: cannot open the display \"%1\" (is its server running?); to run without one, "
    "use: xvfb-run -a zahlorin",
    "Out of memory",
};

} // namespace

std::string PlatformText(TPlatformText Text, std::string_view Arg1, std::string_view Arg2) {
    const std::string_view Pattern = Texts.at(static_cast<std::size_t>(Text));
    std::string Result;
    for (std::size_t i = 0; i < Pattern.size(); ++i) {
        // Example: "Cannot open file \"%1\"" with Arg1 a.bmp gives Cannot open file "a.bmp".
        if (Pattern[i] == '%' && i + 1 < Pattern.size() &&
            (Pattern[i + 1] == '1' || Pattern[i + 1] == '2')) {
            Result += Pattern[i + 1] == '1' ? Arg1 : Arg2;
            ++i;
        } else {
            Result += Pattern[i];
        }
    }
    return Result;
}
