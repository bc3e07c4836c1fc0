#pragma once

// The characters a key handler (TEdit::KeyPress, OnKeyPress) sees. A key character is one
// byte, Latin-1: the first 256 code points of Unicode, so 'ü' is '\xFC' (code page 1252
// agrees on every letter the program takes). A typed character beyond that arrives as
// Unmappable.
namespace Keys {

constexpr char Enter = '\r';
// Ctrl+Enter types a line feed, which a key handler refuses like other control characters.
constexpr char LineFeed = '\n';
constexpr char Backspace = '\b';
constexpr char Escape = '\x1b';
constexpr char Unmappable = '?';

// The control character that Ctrl with a letter types: Ctrl+V is '\x16'.
constexpr char Control(char letter) {
    return static_cast<char>(letter - 'A' + 1);
}

// Whether a key character is a control character (Enter, Backspace, Ctrl+letter, ...).
constexpr bool IsControl(char key) {
    return static_cast<unsigned char>(key) < 0x20 || key == '\x7f';
}

} // namespace Keys
