/*
 * Turns "Ctrl+" with one digit or capital letter, or "F1" to "F12", into a virtual key.
 */
#include "platform/win32/Shortcut.h"

#include <charconv>

bool ParseShortcut(std::string_view name, KeyChord& chord) {
    constexpr std::string_view Ctrl = "Ctrl+";
    if (name.starts_with(Ctrl)) {
        name.remove_prefix(Ctrl.size());
        // Exactly one key must follow, so "Ctrl+" and "Ctrl+AB" fail. Lowercase letters fail too.
        if (name.size() != 1) {
            return false;
        }
        const char key = name.front();
        // The virtual keys of the digits and capital letters are their ASCII codes.
        if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) {
            chord = {static_cast<UINT>(key), true};
            return true;
        }
        return false;
    }
    if (name.size() < 2 || name.front() != 'F') {
        return false;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    // The whole number must be read. "F5" gives 5 and VK_F1 + 4, which is VK_F5; "F13", "F0" and
    // "F1x" fail.
    if (error != std::errc() || end != name.data() + name.size() || number < 1 || number > 12) {
        return false;
    }
    chord = {static_cast<UINT>(VK_F1 + number - 1), false};
    return true;
}
