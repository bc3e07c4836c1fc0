#!/usr/bin/env python3
"""Checks that the Windows program's client area at 200 %, as captured under Wine, shows its
pictures from the artwork at twice the size, pixel for pixel, and not the pictures at their
own size stretched: the picture buttons' glyphs and the home-page banner.

    scaled-pictures.py CAPTURE.bmp RESOURCES_DIR

Each large picture is compared with the capture where it lies. A glyph's corner colour is
transparent (the button's face shows there), so only its other pixels count; the banner is
decoded with djpeg (the same libjpeg-turbo as the program's), within the tolerances of
compare-capture.py. Each comparison is also made with the small picture doubled, which must
match clearly worse: otherwise the comparison could not tell the two apart.
"""

import os
import subprocess
import sys
import tempfile

from bmpfile import read_bmp

SCALE = 2
# (artwork, left and top of the picture's place at 96 DPI, search around it in device pixels)
GLYPHS = [
    ("glyph-x2.bmp", 24, 212, 8),
    ("glyph-x9.bmp", 386, 212, 8),
    ("glyph-bis20.bmp", 509, 212, 8),
]
BANNER = ("homepage-banner.jpg", 45, 301)


def doubled(rows):
    return [[p for p in row for _ in range(SCALE)] for row in rows for _ in range(SCALE)]


def compare(capture, picture, left, top, transparent=None):
    """Largest and mean channel difference over the picture's pixels inside the capture."""
    largest = total = count = 0
    for y, row in enumerate(picture):
        cy = top + y
        if cy >= len(capture):
            break
        for x, pixel in enumerate(row):
            cx = left + x
            if cx >= len(capture[0]) or pixel == transparent:
                continue
            shown = capture[cy][cx]
            difference = max(abs(a - b) for a, b in zip(pixel, shown))
            largest = max(largest, difference)
            total += difference
            count += 1
    return largest, total / max(count, 1)


def best_place(capture, picture, left, top, reach, transparent):
    """The offset within reach where the picture matches the capture best."""
    options = []
    for dy in range(-reach, reach + 1):
        for dx in range(-reach, reach + 1):
            largest, mean = compare(capture, picture, left + dx, top + dy, transparent)
            options.append((mean, largest, dx, dy))
    return min(options)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    capture_path, resources = sys.argv[1:]
    capture = read_bmp(capture_path)[2]
    failures = 0

    def check(ok, what):
        nonlocal failures
        print(("ok: " if ok else "FAILED: ") + what)
        failures += not ok

    check(len(capture[0]) == 600 * SCALE and len(capture) == round(349 * SCALE),
          f"capture {len(capture[0])} x {len(capture)} at 200 %")
    for name, left, top, reach in GLYPHS:
        large = read_bmp(os.path.join(resources, "2x", name))[2]
        small = read_bmp(os.path.join(resources, name))[2]
        mean, largest, dx, dy = best_place(capture, large, left * SCALE, top * SCALE, reach,
                                           large[-1][0])
        stretched = doubled(small)
        s_mean, _, _, _ = best_place(capture, stretched, left * SCALE, top * SCALE, reach,
                                     stretched[-1][0])
        check(largest <= 24 and mean <= 3,
              f"{name} from the large glyph at offset {dx},{dy}: largest difference {largest}, "
              f"mean {mean:.2f} (the small one doubled: mean {s_mean:.2f})")
        check(s_mean > mean + 2, f"{name}: the small glyph doubled matches clearly worse")

    name, left, top = BANNER
    with tempfile.TemporaryDirectory() as work:
        decoded = {}
        for kind, path in (("large", os.path.join(resources, "2x", name)),
                           ("small", os.path.join(resources, name))):
            out = os.path.join(work, kind + ".bmp")
            subprocess.run(["djpeg", "-bmp", "-outfile", out, path], check=True)
            decoded[kind] = read_bmp(out)[2]
    largest, mean = compare(capture, decoded["large"], left * SCALE, top * SCALE)
    _, s_mean = compare(capture, doubled(decoded["small"]), left * SCALE, top * SCALE)
    check(largest <= 24 and mean <= 3,
          f"{name} from the large banner: largest difference {largest}, mean {mean:.2f} "
          f"(the small one doubled: mean {s_mean:.2f})")
    check(s_mean > mean + 2, f"{name}: the small banner doubled matches clearly worse")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
