#pragma once

// Decoding of image files held in memory with Qt's built-in readers; used inside platform/
// only (Qt types).

#include <QImage>

#include <cstdint>
#include <span>

// Reads a file of the named format ("BMP", "PNG"); a null image when it is not one. Only the
// built-in reader of that format is asked: Qt would otherwise load every image-format plugin
// to ask whether it reads the format too, a cost paid at start-up for nothing.
QImage DecodeImage(std::span<const std::uint8_t> bytes, const char* format);
