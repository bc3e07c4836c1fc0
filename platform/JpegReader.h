#pragma once

// Decoding of JPEG files (baseline and progressive) through libjpeg's C API.

#include "platform/EJpegError.h"
#include "platform/TPixels.h"

#include <cstdint>
#include <memory>
#include <span>

// Decodes a whole JPEG file held in memory into 32-bit pixels. Greyscale and YCbCr/RGB files
// are read; damaged, truncated or unsupported data raises EJpegError and writes nothing to
// the console.
std::unique_ptr<TPixels> ReadJpeg(std::span<const std::uint8_t> bytes);
