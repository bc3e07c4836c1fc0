"""Reads the 24-bit BMP files the tests compare: captures of the window driver, the program's
glyphs, djpeg's output."""

import struct
import sys


def read_bmp(path):
    """(width, height, rows of (red, green, blue)), top row first; exits on another kind."""
    data = open(path, "rb").read()
    if data[:2] != b"BM":
        sys.exit(f"{path}: not a BMP file")
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    if bits != 24:
        sys.exit(f"{path}: expected 24 bits per pixel")
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(abs(height)):
        source = abs(height) - 1 - y if height > 0 else y
        row = data[offset + source * stride:offset + source * stride + width * 3]
        rows.append([(row[3 * x + 2], row[3 * x + 1], row[3 * x]) for x in range(width)])
    return width, abs(height), rows
