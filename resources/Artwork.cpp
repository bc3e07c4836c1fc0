/*
 * Hands out pictures linked into the program as byte spans over arrays the build supplies. Table
 * and limit glyphs are picked by number from fixed sets of one or double size, and any number
 * outside a set yields an empty span.
 */
#include "resources/Artwork.h"

#include <array>
#include <cstddef>

// The arrays are generated from the picture files by embed.cmake.
namespace ZahlorinArtworkData {
// Each use declares a picture's bytes and its byte count, both with external linkage.
#define ZAHLORIN_PICTURE(name)                                                                     \
    extern const unsigned char name[];                                                             \
    extern const std::size_t name##_size;
ZAHLORIN_PICTURE(title_banner)
ZAHLORIN_PICTURE(homepage_banner)
ZAHLORIN_PICTURE(glyph_x2)
ZAHLORIN_PICTURE(glyph_x3)
ZAHLORIN_PICTURE(glyph_x4)
ZAHLORIN_PICTURE(glyph_x5)
ZAHLORIN_PICTURE(glyph_x6)
ZAHLORIN_PICTURE(glyph_x7)
ZAHLORIN_PICTURE(glyph_x8)
ZAHLORIN_PICTURE(glyph_x9)
ZAHLORIN_PICTURE(glyph_bis10)
ZAHLORIN_PICTURE(glyph_bis20)
ZAHLORIN_PICTURE(program_icon)
ZAHLORIN_PICTURE(title_banner_2x)
ZAHLORIN_PICTURE(homepage_banner_2x)
ZAHLORIN_PICTURE(glyph_x2_2x)
ZAHLORIN_PICTURE(glyph_x3_2x)
ZAHLORIN_PICTURE(glyph_x4_2x)
ZAHLORIN_PICTURE(glyph_x5_2x)
ZAHLORIN_PICTURE(glyph_x6_2x)
ZAHLORIN_PICTURE(glyph_x7_2x)
ZAHLORIN_PICTURE(glyph_x8_2x)
ZAHLORIN_PICTURE(glyph_x9_2x)
ZAHLORIN_PICTURE(glyph_bis10_2x)
ZAHLORIN_PICTURE(glyph_bis20_2x)
#undef ZAHLORIN_PICTURE
} // namespace ZahlorinArtworkData

namespace Artwork {
namespace {

using namespace ZahlorinArtworkData;

// The span views the linked array in place; no bytes are copied.
Bytes Of(const unsigned char* data, std::size_t size) {
    return {data, size};
}

// The glyph of table 2 to 9 among the eight, or none.
Bytes OfTable(const std::array<Bytes, 8>& glyphs, int table) {
    // Checked before indexing, so only 2 to 9 reach the array: table 7 gives index 5, the glyph
    // for x7.
    if (table < 2 || table > 9) {
        return {};
    }
    return glyphs[static_cast<std::size_t>(table - 2)];
}

// The glyph of limit 10 or 20, or none.
Bytes OfLimit(Bytes ten, Bytes twenty, int limit) {
    // Any other limit, such as 15 or 0, gives an empty span.
    return limit == 10 ? ten : limit == 20 ? twenty : Bytes{};
}

} // namespace

// Each getter returns a view of the same array on every call.
Bytes TitleBanner() {
    return Of(title_banner, title_banner_size);
}

Bytes HomepageBanner() {
    return Of(homepage_banner, homepage_banner_size);
}

Bytes TableGlyph(int table) {
    // The eight spans go in table order starting with x2, which the index table minus 2 in OfTable
    // relies on; the list is rebuilt on every call.
    return OfTable({Of(glyph_x2, glyph_x2_size), Of(glyph_x3, glyph_x3_size),
                    Of(glyph_x4, glyph_x4_size), Of(glyph_x5, glyph_x5_size),
                    Of(glyph_x6, glyph_x6_size), Of(glyph_x7, glyph_x7_size),
                    Of(glyph_x8, glyph_x8_size), Of(glyph_x9, glyph_x9_size)},
                   table);
}

Bytes LimitGlyph(int limit) {
    return OfLimit(Of(glyph_bis10, glyph_bis10_size), Of(glyph_bis20, glyph_bis20_size), limit);
}

Bytes ProgramIcon() {
    return Of(program_icon, program_icon_size);
}

Bytes TitleBanner2x() {
    return Of(title_banner_2x, title_banner_2x_size);
}

Bytes HomepageBanner2x() {
    return Of(homepage_banner_2x, homepage_banner_2x_size);
}

// Same order as TableGlyph, over the double-size arrays.
Bytes TableGlyph2x(int table) {
    return OfTable({Of(glyph_x2_2x, glyph_x2_2x_size), Of(glyph_x3_2x, glyph_x3_2x_size),
                    Of(glyph_x4_2x, glyph_x4_2x_size), Of(glyph_x5_2x, glyph_x5_2x_size),
                    Of(glyph_x6_2x, glyph_x6_2x_size), Of(glyph_x7_2x, glyph_x7_2x_size),
                    Of(glyph_x8_2x, glyph_x8_2x_size), Of(glyph_x9_2x, glyph_x9_2x_size)},
                   table);
}

// Same choice as LimitGlyph, over the double-size arrays.
Bytes LimitGlyph2x(int limit) {
    return OfLimit(Of(glyph_bis10_2x, glyph_bis10_2x_size), Of(glyph_bis20_2x, glyph_bis20_2x_size),
                   limit);
}

} // namespace Artwork
