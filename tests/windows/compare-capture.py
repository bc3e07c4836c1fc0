#!/usr/bin/env python3
"""Compares the Windows program's client area, as captured under Wine, with the Linux
program's (docs/screenshot.png, which the Linux end-to-end test saves): the gradient where no
control covers it, and the two banners.

    compare-capture.py CAPTURE.bmp LINUX.png

Tolerances, per channel (0 to 255): the gradient's pixels may differ by at most 4 in any
pixel (a band boundary one row apart moves the colour by 1 to 2); the banners' by at most 3
on average and 24 in any pixel (the same JPEG and GIF decoded by the same libjpeg-turbo and
the same GIF decoder; only the transparent title ground shows the gradient through).
Standard library only.
"""

import struct
import sys
import zlib

from bmpfile import read_bmp

# (name, left, top, right, bottom, largest difference, largest mean difference)
REGIONS = [
    ("gradient, left edge", 0, 0, 10, 349, 4, 4),
    ("gradient, right edge", 588, 0, 600, 349, 4, 4),
    ("title banner", 93, 8, 493, 68, 24, 3),
    ("home-page banner", 45, 301, 395, 349, 24, 3),
]


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG file")
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack_from(">I4s", data, pos)
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        sys.exit(f"{path}: expected 8-bit RGB or RGBA without interlacing")
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    ours, linux = read_bmp(argv[1]), read_png(argv[2])
    if ours[:2] != linux[:2]:
        sys.exit(f"sizes differ: {ours[:2]} against {linux[:2]}")
    failures = 0
    for name, left, top, right, bottom, most, mean_most in REGIONS:
        differences = [max(abs(p - q) for p, q in zip(ours[2][y][x], linux[2][y][x]))
                       for y in range(top, bottom) for x in range(left, right)]
        largest, mean = max(differences), sum(differences) / len(differences)
        ok = largest <= most and mean <= mean_most
        failures += not ok
        print(f"{'ok' if ok else 'FAILED'}: {name}: largest difference {largest} (at most {most}), "
              f"mean {mean:.2f} (at most {mean_most})")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
