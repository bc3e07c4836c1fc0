#include "practice/Messages.h"

#include <array>
#include <cstddef>

namespace {

struct MessageParts {
    const char* Before; // text before the table digit
    const char* After;  // text after it; null when the message names no table
};

constexpr std::array<MessageParts, 5> Messages{{
    {"Das ist richtig!!", nullptr},
    {"Das ist falsch!!", nullptr},
    {"Sie sollten das ein mal ", " erst mal üben!"},
    {"Gut! Versuchen Sie es jetzt mal umgekehrt.", nullptr},
    {"Sehr gut!! Sie können das ein mal ", " noch!"},
}};

} // namespace

std::string MessageText(TMessage message, const std::string& table) {
    const MessageParts& parts = Messages[static_cast<std::size_t>(message)];
    if (!parts.After) {
        return parts.Before;
    }
    return parts.Before + table + parts.After;
}
