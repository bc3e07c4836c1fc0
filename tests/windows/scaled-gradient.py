#!/usr/bin/env python3
"""Checks that the Windows program's window background at 150 % or 200 %, as captured under
Wine, is painted at the device's resolution: each device row shows the colour the band layout
gives a gradient as many device pixels tall, not the design's bands stretched.

    scaled-gradient.py CAPTURE.bmp DPI

The gradient (lime to black, top to bottom) is 350 design pixels tall, one more than the client
area. Its row y of a height of H lines shows green 254 - k, k the largest of 0..254 with
Trunc(k * H / 255) <= y: worked out here in whole numbers, independently of the program's
painting. The columns along both edges, where no control lies, must match it exactly at the
device's height, and differ in many rows from the design's rows stretched. Standard library only.
"""

import sys

from scaledcapture import Checks, read_capture, scaled

DESIGN_HEIGHT = 350
# Columns without controls over them, in design pixels: (left, right).
EDGES = [(0, 10), (588, 600)]


def green(y, height):
    """The green of row y of a lime-to-black gradient `height` rows tall."""
    k = 0
    while k < 254 and (k + 1) * height // 255 <= y:
        k += 1
    return 254 - k


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    capture_path, dpi = sys.argv[1], int(sys.argv[2])
    checks = Checks()
    check = checks.check
    width, height, capture = read_capture(capture_path, dpi, checks)
    device = scaled(DESIGN_HEIGHT, dpi)
    for left, right in EDGES:
        columns = range(scaled(left, dpi), min(scaled(right, dpi), width))
        wrong = stretched = 0
        for y in range(height):
            want = (0, green(y, device), 0)
            wrong += sum(capture[y][x] != want for x in columns)
            # The design's row under this device row, as the design's bands stretched show it.
            design = (0, green((96 * y + 47) // dpi, DESIGN_HEIGHT), 0)
            stretched += capture[y][columns.start] != design
        check(wrong == 0, f"columns {columns.start} to {columns.stop - 1}: every row the colour of "
                          f"a gradient {device} rows tall ({wrong} pixels differ)")
        check(stretched > height // 8,
              f"unlike the design's {DESIGN_HEIGHT} rows stretched: {stretched} of {height} rows "
              f"differ from them")
    return checks.status()


if __name__ == "__main__":
    sys.exit(main())
