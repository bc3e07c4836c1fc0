"""What the checks of the Windows program's capture at 150 % and 200 % share: design lengths at
a DPI, a tally of the checks, and the capture read with its size checked."""

from bmpfile import read_bmp

CLIENT_WIDTH, CLIENT_HEIGHT = 600, 349


def scaled(value, dpi):
    """A design length at dpi, rounded to the nearest pixel, halves up (as Windows' MulDiv)."""
    return (value * dpi + 48) // 96


class Checks:
    """Prints each check's outcome and counts the failures."""

    def __init__(self):
        self.failures = 0

    def check(self, ok, what):
        print(("ok: " if ok else "FAILED: ") + what)
        self.failures += not ok

    def status(self):
        return 1 if self.failures else 0


def read_capture(path, dpi, checks):
    """The capture's (width, height, rows), its size checked against the client area's."""
    width, height, rows = read_bmp(path)
    checks.check(width == scaled(CLIENT_WIDTH, dpi) and height == scaled(CLIENT_HEIGHT, dpi),
                 f"capture {width} x {height} at {dpi} DPI")
    return width, height, rows
