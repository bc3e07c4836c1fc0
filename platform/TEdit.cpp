/*
 * Implements the edit box over the native text. Key presses go to OnKeyPress, and a failing
 * handler discards the key. Pasted UTF-8 is decoded one code point at a time and sent through the
 * same KeyPress path. What survives is re-encoded as UTF-8 from its Latin-1 key.
 */
#include "platform/TEdit.h"

#include "platform/HandlerGuard.h"
#include "platform/Keys.h"

namespace {

// The next code point of UTF-8 text, from `at` on, which moves past it; a byte that starts
// no well-formed sequence counts as one character beyond Latin-1.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    constexpr char32_t Invalid = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) {
        return lead;
    }
    // Leads 0xC2–0xDF take one continuation byte, 0xE0–0xEF two and 0xF0–0xF4 three; 0x80–0xC1
    // (continuations and overlong two-byte leads) yield 0xFFFD.
    int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : 0;
    if (following == 0 || lead > 0xF4) {
        return Invalid;
    }
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07. For "é" (C3 A9): 0xC3 & 0x1F =
    // 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t point = lead & (0x3F >> following);
    for (; following > 0; --following) {
        // A bad continuation byte is not consumed, so the next call reads it as a lead.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
            return Invalid;
        }
        point = (point << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return point;
}

// A key character (Latin-1) in UTF-8.
void AppendUtf8(std::string& text, char key) {
    const auto point = static_cast<unsigned char>(key);
    if (point < 0x80) {
        text += key;
    } else {
        // A Latin-1 byte of 0x80 or more becomes two bytes; 0xE9 gives C3 A9.
        text += static_cast<char>(0xC0 | (point >> 6));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
}

} // namespace

std::string TEdit::Text() const {
    return Peer().Text();
}

void TEdit::SetText(const std::string& text) {
    // The native box is only touched when the text actually differs.
    if (text != Text()) {
        Peer().SetText(text);
    }
}

void TEdit::Clear() {
    SetText({});
}

void TEdit::SetMaxLength(int maxLength) {
    Change(maxLength_, maxLength, TChange::MaxLength);
}

void TEdit::SetColor(TColor color) {
    Change(color_, color, TChange::Color);
}

void TEdit::KeyPress(char& key) {
    if (onKeyPress_) {
        // failed becomes false only if the handler returns normally, so a raised error leaves it
        // true and clears the key.
        bool failed = true;
        RunHandler([&] {
            onKeyPress_(this, key);
            failed = false;
        });
        if (failed) {
            key = '\0';
        }
    }
}

std::string TEdit::FilterPasted(std::string_view pasted) {
    std::string kept;
    for (std::size_t at = 0; at < pasted.size();) {
        const char32_t point = NextCodePoint(pasted, at);
        // Code points above 0xFF become Keys::Unmappable, since a key holds only Latin-1.
        char key = point <= 0xFF ? static_cast<char>(point) : Keys::Unmappable;
        // Control characters are skipped before OnKeyPress sees them.
        if (Keys::IsControl(key)) {
            continue;
        }
        KeyPress(key);
        // The handler may discard the key or turn it into a control character; either way nothing
        // is kept.
        if (key != '\0' && !Keys::IsControl(key)) {
            AppendUtf8(kept, key);
        }
    }
    return kept;
}
