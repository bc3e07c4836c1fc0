#pragma once

// Decoding of JPEG files (baseline and progressive) through libjpeg's C API.

#include "platform/EJpegError.h"

#include <QImage>

#include <cstdint>
#include <span>

// Decodes a whole JPEG file held in memory into an RGB32 image. Greyscale and YCbCr/RGB files
// are read; damaged, truncated or unsupported data raises EJpegError and writes nothing to
// the console.
QImage ReadJpeg(std::span<const std::uint8_t> bytes);
