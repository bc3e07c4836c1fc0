#!/usr/bin/env python3
"""Checks that the Windows program's client area at 150 % or 200 %, as captured under Wine,
shows its pictures from the artwork at twice the size, and not the pictures at their own size
stretched: the picture buttons' glyphs and the home-page banner.

    scaled-pictures.py CAPTURE.bmp RESOURCES_DIR DPI

At 200 % the large pictures show pixel for pixel. At 150 % each device pixel is the mean of the
large picture's pixels it covers, each weighted by the area it covers, rounded to the nearest:
worked out here in whole numbers. Each large picture, so scaled to its place's device size, is
compared with the capture where it lies. A glyph's corner colour is transparent (the button's
face shows there), so only the pixels that nothing transparent reaches count; the banner is
decoded with djpeg (the same libjpeg-turbo as the program's), within the tolerances of
compare-capture.py. Each comparison is also made with the small picture stretched to the same
size, pixel by pixel, which must match clearly worse: otherwise the comparison could not tell
the two apart.
"""

import os
import subprocess
import sys
import tempfile

from bmpfile import read_bmp
from scaledcapture import Checks, read_capture, scaled

# (artwork, left and top of the button at 96 DPI, search around it in device pixels)
GLYPHS = [
    ("glyph-x2.bmp", 24, 212, 8),
    ("glyph-x9.bmp", 386, 212, 8),
    ("glyph-bis20.bmp", 509, 212, 8),
]
# The glyph's place in its button: inside the two-pixel edge, three rows down.
GLYPH_LEFT, GLYPH_TOP = 2, 3
BANNER = ("homepage-banner.jpg", 45, 301)


def spans(source, target):
    """For each target pixel along an axis, its first source pixel and the area (in units of
    1 / target of a source pixel) it covers of each source pixel from there on."""
    result = []
    for t in range(target):
        start, stop = t * source, (t + 1) * source
        first = start // target
        weights = []
        s = first
        while s * target < stop:
            weights.append(min(stop, (s + 1) * target) - max(start, s * target))
            s += 1
        result.append((first, weights))
    return result


def area_scaled(rows, width, height):
    """The pixels (tuples of channels) scaled to width x height, each the mean of the pixels
    it covers weighted by area, rounded to the nearest."""
    source_height, source_width = len(rows), len(rows[0])
    whole = source_width * source_height
    across = spans(source_width, width)
    summed = []
    for row in rows:
        line = []
        for first, weights in across:
            line.append([sum(row[first + i][c] * w for i, w in enumerate(weights))
                         for c in range(len(row[0]))])
        summed.append(line)
    result = []
    for first, weights in spans(source_height, height):
        result.append([tuple((sum(summed[first + i][x][c] * w for i, w in enumerate(weights))
                              + whole // 2) // whole for c in range(len(summed[0][x])))
                       for x in range(width)])
    return result


def stretched(rows, width, height):
    """The pixels stretched to width x height by repeating them, as GDI copies a picture
    made larger."""
    source_height, source_width = len(rows), len(rows[0])
    return [[rows[y * source_height // height][x * source_width // width] for x in range(width)]
            for y in range(height)]


def compare(capture, picture, left, top, counted=None):
    """Largest and mean channel difference over the picture's counted pixels inside the
    capture."""
    largest = total = count = 0
    for y, row in enumerate(picture):
        cy = top + y
        if cy >= len(capture):
            break
        for x, pixel in enumerate(row):
            cx = left + x
            if cx >= len(capture[0]) or (counted and not counted[y][x]):
                continue
            difference = max(abs(a - b) for a, b in zip(pixel, capture[cy][cx]))
            largest = max(largest, difference)
            total += difference
            count += 1
    return largest, total / max(count, 1)


def best_place(capture, picture, left, top, reach, counted):
    """The offset within reach where the picture matches the capture best."""
    options = []
    for dy in range(-reach, reach + 1):
        for dx in range(-reach, reach + 1):
            largest, mean = compare(capture, picture, left + dx, top + dy, counted)
            options.append((mean, largest, dx, dy))
    return min(options)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    capture_path, resources, dpi = sys.argv[1], sys.argv[2], int(sys.argv[3])
    checks = Checks()
    check = checks.check
    capture = read_capture(capture_path, dpi, checks)[2]
    for name, left, top, reach in GLYPHS:
        large = read_bmp(os.path.join(resources, "2x", name))[2]
        small = read_bmp(os.path.join(resources, name))[2]
        glyph_width, glyph_height = len(small[0]), len(small)
        device = (scaled(GLYPH_LEFT + glyph_width, dpi) - scaled(GLYPH_LEFT, dpi),
                  scaled(GLYPH_TOP + glyph_height, dpi) - scaled(GLYPH_TOP, dpi))
        # Every pixel of the corner colour is transparent: a fourth channel, 0 there.
        corner = large[-1][0]
        opaque = [[(p != corner) * 255 for p in row] for row in large]
        scaled_opacity = area_scaled([[(a,) for a in row] for row in opaque], *device)
        counted = [[a == (255,) for a in row] for row in scaled_opacity]
        expected = area_scaled(large, *device)
        mean, largest, dx, dy = best_place(capture, expected, scaled(left, dpi),
                                           scaled(top, dpi), reach, counted)
        s_mean, _, _, _ = best_place(capture, stretched(small, *device), scaled(left, dpi),
                                     scaled(top, dpi), reach, counted)
        check(largest <= 24 and mean <= 3,
              f"{name} from the large glyph at {device[0]} x {device[1]}, offset {dx},{dy}: "
              f"largest difference {largest}, mean {mean:.2f} (the small one stretched: mean "
              f"{s_mean:.2f})")
        check(s_mean > mean + 2, f"{name}: the small glyph stretched matches clearly worse")

    name, left, top = BANNER
    with tempfile.TemporaryDirectory() as work:
        decoded = {}
        for kind, path in (("large", os.path.join(resources, "2x", name)),
                           ("small", os.path.join(resources, name))):
            out = os.path.join(work, kind + ".bmp")
            subprocess.run(["djpeg", "-bmp", "-outfile", out, path], check=True)
            decoded[kind] = read_bmp(out)[2]
    small = decoded["small"]
    # The picture is scaled within its own place, whose top left is the design's scaled.
    device = (scaled(len(small[0]), dpi), scaled(len(small), dpi))
    largest, mean = compare(capture, area_scaled(decoded["large"], *device), scaled(left, dpi),
                            scaled(top, dpi))
    _, s_mean = compare(capture, stretched(small, *device), scaled(left, dpi), scaled(top, dpi))
    check(largest <= 24 and mean <= 3,
          f"{name} from the large banner at {device[0]} x {device[1]}: largest difference "
          f"{largest}, mean {mean:.2f} (the small one stretched: mean {s_mean:.2f})")
    check(s_mean > mean + 2, f"{name}: the small banner stretched matches clearly worse")
    return checks.status()


if __name__ == "__main__":
    sys.exit(main())
