#!/usr/bin/env python3
"""Writes the GIF fixtures of this folder and the palette indices they hold.

    python3 tests/gif/data/make-fixtures.py [FOLDER]

The pixels come from a fixed pseudo-random sequence, so the files are the same on every
run; the LZW encoder below tracks the decoder's code width code by code, as the format
requires. Each file is described in README.md.
"""

import os
import struct
import sys


class Sequence:
    """A 32-bit linear congruential sequence: the same numbers on every Python."""

    def __init__(self, seed):
        self.state = seed

    def below(self, bound):
        self.state = (self.state * 1103515245 + 12345) & 0xFFFFFFFF
        return (self.state >> 16) % bound


def lzw_codes(pixels, min_size, clear_when_full=True):
    """The codes for pixels: a clear code first, the end code last. With clear_when_full
    false, a full table is kept and used on (a deferred clear)."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    table = {bytes([i]): i for i in range(clear)}
    next_code = clear + 2
    codes = [clear]
    word = b""
    for p in pixels:
        grown = word + bytes([p])
        if grown in table:
            word = grown
            continue
        codes.append(table[word])
        if next_code < 4096:
            table[grown] = next_code
            next_code += 1
        elif clear_when_full:
            codes.append(clear)
            table = {bytes([i]): i for i in range(clear)}
            next_code = clear + 2
        word = bytes([p])
    if word:
        codes.append(table[word])
    codes.append(end)
    return codes


def pack(codes, min_size):
    """Packs codes LSB first at the width a decoder reads them: min_size + 1 after a clear
    code; each code after the first adds an entry, and the width grows once the next free
    entry reaches 2^width (at most 12): with code size 1 right after the first code."""
    clear = 1 << min_size
    out, acc, bits = bytearray(), 0, 0
    width, next_free, have_previous = min_size + 1, clear + 2, False
    for code in codes:
        acc |= code << bits
        bits += width
        while bits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            bits -= 8
        if code == clear:
            width, next_free, have_previous = min_size + 1, clear + 2, False
            continue
        if have_previous and next_free < 4096:
            next_free += 1
        have_previous = True
        if next_free >= 1 << width and width < 12:
            width += 1
    if bits:
        out.append(acc & 0xFF)
    return bytes(out)


def sub_blocks(data):
    out = bytearray()
    for at in range(0, len(data), 255):
        chunk = data[at:at + 255]
        out += bytes([len(chunk)]) + chunk
    return bytes(out + b"\0")


def colour_table(bits, seed):
    seq = Sequence(seed)
    return bytes(seq.below(256) for _ in range(3 << (bits + 1)))


def header(width, height, table_bits=None, seed=1):
    flags = 0x70 | (0x80 | table_bits if table_bits is not None else 0)
    out = b"GIF89a" + struct.pack("<HHBBB", width, height, flags, 0, 0)
    return out + (colour_table(table_bits, seed) if table_bits is not None else b"")


def graphic_control(hundredths):
    return b"\x21\xF9\x04\x00" + struct.pack("<H", hundredths) + b"\x00\x00"


def interlaced_order(height):
    return [y for start, step in ((0, 8), (4, 8), (2, 4), (1, 2))
            for y in range(start, height, step)]


def image(width, height, rows, min_size, left=0, top=0, interlaced=False, local_bits=None,
          clear_when_full=True):
    """An image descriptor and its data; rows are the palette indices, top row first."""
    flags = (0x40 if interlaced else 0) | (0x80 | local_bits if local_bits is not None else 0)
    out = b"\x2C" + struct.pack("<HHHHB", left, top, width, height, flags)
    if local_bits is not None:
        out += colour_table(local_bits, 7)
    order = interlaced_order(height) if interlaced else range(height)
    pixels = [p for y in order for p in rows[y]]
    codes = lzw_codes(pixels, min_size, clear_when_full)
    return out + bytes([min_size]) + sub_blocks(pack(codes, min_size))


def noise(width, height, colours, seed):
    seq = Sequence(seed)
    return [[seq.below(colours) for _ in range(width)] for _ in range(height)]


def bands(width, height, colours):
    return [[(x // 3 + y // 2) % colours for x in range(width)] for y in range(height)]


def write(folder, name, data):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def indexes(rows):
    return bytes(p for row in rows for p in row)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    trailer = b"\x3B"

    # Three frames with their palette indices: bands with a global table; noise that fills
    # the code table several times (a clear code each time), interlaced, with a local table,
    # then a small frame inside the screen.
    frames = [bands(48, 32, 16), noise(120, 90, 16, 3), bands(7, 5, 4)]
    golden = (header(120, 90, 3) + graphic_control(10) + image(48, 32, frames[0], 4) +
              graphic_control(20) +
              image(120, 90, frames[1], 4, interlaced=True, local_bits=3) +
              graphic_control(30) + image(7, 5, frames[2], 2, left=3, top=4) + trailer)
    write(folder, "own-golden.gif", golden)
    for number, rows in enumerate(frames):
        write(folder, "own-golden-frame-%d.indexes" % number, indexes(rows))

    small = bands(6, 4, 4)
    first, second = image(6, 4, small, 2), image(6, 4, small, 2)
    # A byte that is no block introducer between two images.
    write(folder, "stray-byte-between-blocks.gif",
          header(6, 4, 1) + first + b"\x55" + second + trailer)
    # A complete image, then the file ends without a trailer.
    write(folder, "no-trailer.gif", header(6, 4, 1) + first)
    # No global colour table; the image brings its own.
    write(folder, "no-global-table.gif", header(6, 4) + image(6, 4, small, 2, local_bits=1) +
          trailer)
    # Two colours coded with the smallest LZW code size, 1.
    write(folder, "min-code-size-1.gif",
          header(8, 8, 0) + image(8, 8, noise(8, 8, 2, 5), 1) + trailer)
    # The code table fills and the data goes on without a clear code.
    write(folder, "full-table-no-clear.gif",
          header(100, 100, 3) + image(100, 100, noise(100, 100, 16, 9), 4,
                                      clear_when_full=False) + trailer)


if __name__ == "__main__":
    main()
