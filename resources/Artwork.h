#pragma once

// The pictures carried inside the program, as the bytes of their files. Nothing is read
// from disk at run time; the build embeds the files of resources/.

#include <cstdint>
#include <span>

namespace Artwork {

using Bytes = std::span<const std::uint8_t>;

// Title banner: GIF89a, 400 x 60, one interlaced image, transparent index 235 (black).
Bytes TitleBanner();

// Home-page banner: progressive JFIF JPEG, 350 x 50.
Bytes HomepageBanner();

// Glyph of the picture button choosing a table, 2 to 9: 24-bit BMP, 40 x 30, "x 2" ... "x 9".
// Empty for any other table.
Bytes TableGlyph(int table);

// Glyph of the picture button choosing the upper limit, 10 or 20: 24-bit BMP, 55 x 30,
// "Bis 10" / "Bis 20". Empty for any other limit.
Bytes LimitGlyph(int limit);

// Program icon: PNG, 32 x 32, 16-colour palette with a transparent entry.
Bytes ProgramIcon();

// The same pictures drawn at twice the size, in the same formats, for screens with more
// device pixels than logical ones: title banner 800 x 120, home-page banner 700 x 100, glyphs
// 80 x 60 and 110 x 60 (whose transparent colour fills the bottom-left 2 x 2 pixels).
Bytes TitleBanner2x();
Bytes HomepageBanner2x();
Bytes TableGlyph2x(int table);
Bytes LimitGlyph2x(int limit);

} // namespace Artwork
