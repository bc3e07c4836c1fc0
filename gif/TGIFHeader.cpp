/*
 * Fills a TGIFHeader from the data's first 13 bytes, the signature and then the screen descriptor;
 * a missing "GIF" raises before a short length returns false.
 */
#include "gif/TGIFHeader.h"

#include "gif/EGifException.h"
#include "platform/ByteOrder.h"

#include <algorithm>
#include <cstring>

bool ReadGIFHeader(std::span<const std::uint8_t> Bytes, TGIFHeader& Header) {
    Header = TGIFHeader{};
    // Data of 4 bytes "GIF8" copies those four and leaves the last two 0, passes the "GIF" check,
    // then returns false.
    std::copy_n(Bytes.begin(), std::min(Bytes.size(), Header.Signature.size()),
                Header.Signature.begin());
    if (Bytes.size() < 3 || std::memcmp(Header.Signature.data(), "GIF", 3) != 0)
        RaiseGIFError(TGIFError::NotGIF);
    if (Bytes.size() < GIFHeaderSize)
        return false;
    const std::uint8_t* Screen = Bytes.data() + 6;
    Header.ScreenDescriptor = {ReadLE16(Screen), ReadLE16(Screen + 2), Screen[4], Screen[5],
                               Screen[6]};
    return true;
}
