#include "platform/BmpReader.h"

#include "platform/TPixels.h"

// The browser backend reads no BMP kinds beyond the shared reader's.
std::unique_ptr<TPixels> ReadOtherBmp(std::span<const std::uint8_t>) {
    return nullptr;
}
