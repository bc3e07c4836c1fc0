#include "platform/BmpReader.h"

// The program stores only the BMP kinds that the shared reader reads itself; GDI offers no
// reader of BMP files, so other kinds are refused here.
std::unique_ptr<TPixels> ReadOtherBmp(std::span<const std::uint8_t>) {
    return nullptr;
}
