#!/usr/bin/env python3
"""Writes the artwork files whose byte layout ImageMagick cannot be told exactly.

    artwork.py gif  IN.ppm OUT.gif        title banner: GIF89a, 256-colour global table with
                                          black at index 235, one graphic control extension,
                                          one interlaced image, LZW minimum code size 8
    artwork.py icon IN.pam OUT.png OUT.ico 32 x 32 program icon with 16 colours (4 bits per
                                          pixel), fully transparent pixels cut out
    artwork.py winicon ICON32.ico IN16.pam IN48.pam IN256.png OUT.ico
                                          Windows program icon: the 16-colour 32 x 32 image
                                          beside 16 and 48 px in 32-bit colour and 256 px
                                          as PNG, one file
    artwork.py selftest                   checks the LZW writer on noise that fills the table

The inputs are ImageMagick renderings (binary PPM / PAM); only the Python 3 standard library
is used.
"""

import struct
import sys
import zlib

BLACK_INDEX = 235  # the banner's ground and its transparent colour index
TABLE_SIZE = 256
MAX_CODE = 4095  # largest LZW code of the GIF89a standard (12 bits)


def read_netpbm(path):
    """Returns (width, height, channels, pixel bytes) of a binary PPM (P6) or PAM (P7) file."""
    with open(path, "rb") as f:
        data = f.read()
    magic = data[:2]
    if magic == b"P6":
        fields, pos = [], 2
        while len(fields) < 3:
            while data[pos:pos + 1].isspace():
                pos += 1
            if data[pos:pos + 1] == b"#":
                pos = data.index(b"\n", pos)
                continue
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(int(data[pos:end]))
            pos = end
        width, height, maxval = fields
        channels = 3
        pos += 1
    elif magic == b"P7":
        end = data.index(b"ENDHDR\n")
        header = dict(
            line.split(None, 1) for line in data[3:end].decode().splitlines() if " " in line)
        width, height = int(header["WIDTH"]), int(header["HEIGHT"])
        channels, maxval = int(header["DEPTH"]), int(header["MAXVAL"])
        pos = end + len(b"ENDHDR\n")
    else:
        sys.exit(f"{path}: not a binary PPM or PAM file")
    if maxval != 255:
        sys.exit(f"{path}: expected 8 bits per sample")
    return width, height, channels, data[pos:pos + width * height * channels]


def pixels_of(width, height, channels, raw):
    return [tuple(raw[i:i + channels]) for i in range(0, width * height * channels, channels)]


# ---------------------------------------------------------------------------------------------
# GIF


def lzw_encode(indexes, min_code_size):
    """LZW-compresses the pixel indexes the way the GIF89a standard describes.

    A clear code comes first, and again as soon as the encoder has made entry 4095, so a
    decoder never has to go on with a full table (our own decoder refuses to).
    """
    clear = 1 << min_code_size
    end_of_information = clear + 1
    out = bytearray()
    bit_buffer = 0
    bit_count = 0

    def put(code, width):
        nonlocal bit_buffer, bit_count
        bit_buffer |= code << bit_count
        bit_count += width
        while bit_count >= 8:
            out.append(bit_buffer & 0xFF)
            bit_buffer >>= 8
            bit_count -= 8

    def start_table():
        return {}, clear + 2, min_code_size + 1, 0

    table, next_code, width, emitted = start_table()
    put(clear, width)

    def emit(code):
        # The code width grows once the decoder, one entry behind, has filled the current width.
        nonlocal width, emitted
        put(code, width)
        emitted += 1
        if clear + 2 + emitted > (1 << width) and width < 12:
            width += 1

    prefix = indexes[0]
    for pixel in indexes[1:]:
        key = (prefix, pixel)
        if key in table:
            prefix = table[key]
            continue
        emit(prefix)
        table[key] = next_code
        next_code += 1
        prefix = pixel
        if next_code > MAX_CODE:
            put(clear, width)
            table, next_code, width, emitted = start_table()
    emit(prefix)
    put(end_of_information, width)
    if bit_count:
        out.append(bit_buffer & 0xFF)
    return bytes(out)


def lzw_decode_strict(data, min_code_size, pixel_count):
    """Decodes as our program does: a full table must be followed by a clear code."""
    clear = 1 << min_code_size
    end_of_information = clear + 1
    pos = bits = buffer = 0
    width = min_code_size + 1
    table = [bytes([i]) for i in range(clear)] + [b"", b""]
    previous = None
    out = bytearray()
    while True:
        while bits < width:
            if pos >= len(data):
                raise ValueError("data ends without end-of-information code")
            buffer |= data[pos] << bits
            pos += 1
            bits += 8
        code = buffer & ((1 << width) - 1)
        buffer >>= width
        bits -= width
        if code == clear:
            table = table[:clear + 2]
            width = min_code_size + 1
            previous = None
            continue
        if code == end_of_information:
            break
        if len(table) > MAX_CODE:
            raise ValueError("code after a full table without clear")
        if previous is None:
            entry = table[code]
        else:
            if code < len(table):
                entry = table[code]
            elif code == len(table):
                entry = previous + previous[:1]
            else:
                raise ValueError(f"bad code {code}")
            table.append(previous + entry[:1])
            if len(table) == (1 << width) and width < 12:
                width += 1
        out += entry
        previous = entry
    if len(out) != pixel_count:
        raise ValueError(f"{len(out)} pixels decoded, {pixel_count} expected")
    return bytes(out)


def interlaced_rows(height):
    """Row order of an interlaced GIF image: every 8th from 0, every 8th from 4, then 4th, 2nd."""
    for start, step in ((0, 8), (4, 8), (2, 4), (1, 2)):
        yield from range(start, height, step)


def sub_blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def write_gif(src, dst):
    width, height, channels, raw = read_netpbm(src)
    pixels = pixels_of(width, height, channels, raw)
    black = (0, 0, 0)
    colours = sorted(set(pixels) - {black})
    if len(colours) > TABLE_SIZE - 1:
        sys.exit(f"{src}: {len(colours)} colours besides black, at most 255 fit")
    # Black sits at index 235; the other colours fill the table from 0, skipping 235.
    slots = [i for i in range(TABLE_SIZE) if i != BLACK_INDEX]
    palette = [black] * TABLE_SIZE
    index_of = {black: BLACK_INDEX}
    for slot, colour in zip(slots, colours):
        palette[slot] = colour
        index_of[colour] = slot
    indexes = [index_of[p] for p in pixels]
    interlaced = []
    for y in interlaced_rows(height):
        interlaced += indexes[y * width:(y + 1) * width]
    min_code_size = 8
    compressed = lzw_encode(interlaced, min_code_size)
    if lzw_decode_strict(compressed, min_code_size, len(interlaced)) != bytes(interlaced):
        sys.exit("LZW round trip failed")

    gif = bytearray(b"GIF89a")
    # Logical screen descriptor: width, height, packed (global table, colour resolution 8 bits,
    # table of 2^(7+1) entries), background index, pixel aspect ratio.
    gif += struct.pack("<HHBBB", width, height, 0xF7, BLACK_INDEX, 0)
    for colour in palette:
        gif += bytes(colour)
    # Graphic control extension: disposal 2 (restore to background) with the transparent flag,
    # delay 0, transparent index 235.
    gif += struct.pack("<BBBBHBB", 0x21, 0xF9, 4, 0x09, 0, BLACK_INDEX, 0)
    # Image descriptor: at 0,0, full size, interlaced, no local table.
    gif += struct.pack("<BHHHHB", 0x2C, 0, 0, width, height, 0x40)
    gif.append(min_code_size)
    gif += sub_blocks(compressed)
    gif.append(0x3B)
    with open(dst, "wb") as f:
        f.write(gif)
    share = sum(1 for i in indexes if i == BLACK_INDEX) / len(indexes)
    print(f"{dst}: {len(gif)} bytes, {len(colours) + 1} colours, {share:.0%} black")


# ---------------------------------------------------------------------------------------------
# Icon


def icon_palette(pixels, src):
    """Opaque colours get indexes 1.., index 0 stands for the transparent pixels."""
    opaque = sorted({p[:3] for p in pixels if p[3] >= 128})
    if len(opaque) > 15:
        sys.exit(f"{src}: {len(opaque)} opaque colours, at most 15 fit beside transparency")
    palette = [(0, 0, 0)] + opaque
    palette += [(0, 0, 0)] * (16 - len(palette))
    index_of = {c: i + 1 for i, c in enumerate(opaque)}
    indexes = [index_of[p[:3]] if p[3] >= 128 else 0 for p in pixels]
    return palette, indexes


def png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(
        ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def pack_nibbles(row):
    return bytes((row[i] << 4) | row[i + 1] for i in range(0, len(row), 2))


def write_png(dst, width, height, palette, indexes):
    rows = b"".join(b"\0" + pack_nibbles(indexes[y * width:(y + 1) * width])
                    for y in range(height))
    png = b"\x89PNG\r\n\x1a\n"
    # IHDR: 4 bits per pixel, colour type 3 (palette), deflate, adaptive filter, no interlace.
    png += png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 4, 3, 0, 0, 0))
    png += png_chunk(b"PLTE", b"".join(bytes(c) for c in palette))
    png += png_chunk(b"tRNS", b"\0")  # index 0 fully transparent, the rest opaque
    png += png_chunk(b"IDAT", zlib.compress(rows, 9))
    png += png_chunk(b"IEND", b"")
    with open(dst, "wb") as f:
        f.write(png)


def write_ico(dst, width, height, palette, indexes):
    xor_stride = (width // 2 + 3) & ~3
    and_stride = ((width + 31) // 32) * 4
    xor_rows = bytearray()
    and_rows = bytearray()
    for y in reversed(range(height)):  # bottom-up, as in every device-independent bitmap
        row = indexes[y * width:(y + 1) * width]
        xor_rows += pack_nibbles(row).ljust(xor_stride, b"\0")
        mask = bytearray(and_stride)
        for x, index in enumerate(row):
            if index == 0:
                mask[x // 8] |= 0x80 >> (x % 8)
        and_rows += mask
    # BITMAPINFOHEADER: the height counts the colour and the mask bitmap together.
    dib = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 4, 0,
                      len(xor_rows) + len(and_rows), 0, 0, 16, 0)
    dib += b"".join(bytes((b, g, r, 0)) for (r, g, b) in palette)
    dib += xor_rows + and_rows
    # ICONDIR (reserved, type 1 = icon, one image) and its ICONDIRENTRY.
    ico = struct.pack("<HHH", 0, 1, 1)
    ico += struct.pack("<BBBBHHII", width, height, 16, 0, 1, 4, len(dib), 6 + 16)
    ico += dib
    with open(dst, "wb") as f:
        f.write(ico)


def write_icon(src, png_dst, ico_dst):
    width, height, channels, raw = read_netpbm(src)
    if channels != 4:
        sys.exit(f"{src}: expected RGBA")
    palette, indexes = icon_palette(pixels_of(width, height, channels, raw), src)
    write_png(png_dst, width, height, palette, indexes)
    write_ico(ico_dst, width, height, palette, indexes)
    print(f"{png_dst}, {ico_dst}: {width} x {height}, 16-entry palette")


def true_colour_dib(src):
    """An icon image of 32 bits per pixel (BGRA, bottom-up) with its 1-bit mask."""
    width, height, channels, raw = read_netpbm(src)
    if channels != 4:
        sys.exit(f"{src}: expected RGBA")
    pixels = pixels_of(width, height, channels, raw)
    and_stride = ((width + 31) // 32) * 4
    xor_rows = bytearray()
    and_rows = bytearray()
    for y in reversed(range(height)):
        row = pixels[y * width:(y + 1) * width]
        xor_rows += b"".join(bytes((b, g, r, a)) for (r, g, b, a) in row)
        mask = bytearray(and_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a < 128:
                mask[x // 8] |= 0x80 >> (x % 8)
        and_rows += mask
    dib = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 32, 0,
                      len(xor_rows) + len(and_rows), 0, 0, 0, 0)
    return width, height, 0, 32, dib + xor_rows + and_rows


def write_windows_icon(icon32, src16, src48, png256, dst):
    """One icon file with four images, smallest first: Windows picks the size it needs."""
    with open(icon32, "rb") as f:
        small = f.read()
    reserved, kind, count = struct.unpack_from("<HHH", small)
    if (reserved, kind, count) != (0, 1, 1):
        sys.exit(f"{icon32}: expected an icon file with one image")
    width, height, colours, _, _, bits, size, offset = struct.unpack_from("<BBBBHHII", small, 6)
    with open(png256, "rb") as f:
        png = f.read()
    if png[:8] != b"\x89PNG\r\n\x1a\n" or struct.unpack_from(">II", png, 16) != (256, 256):
        sys.exit(f"{png256}: expected a 256 x 256 PNG")
    # (width, height, colour count, bits per pixel, bytes); 256 is written as 0.
    images = [true_colour_dib(src16),
              (width, height, colours, bits, small[offset:offset + size]),
              true_colour_dib(src48),
              (256, 256, 0, 32, png)]
    ico = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for w, h, colours, bits, body in images:
        ico += struct.pack("<BBBBHHII", w % 256, h % 256, colours, 0, 1, bits, len(body), offset)
        offset += len(body)
    ico += b"".join(body for *_, body in images)
    with open(dst, "wb") as f:
        f.write(ico)
    print(f"{dst}: {', '.join(f'{w} x {h}' for w, h, *_ in images)}")


def self_test():
    """Noise compresses badly, so the table fills several times: each time a clear code must
    follow, and the strict decoder must give the pixels back."""
    state = 12345
    indexes = []
    for _ in range(200 * 150):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        indexes.append((state >> 16) & 0xFF)
    compressed = lzw_encode(indexes, 8)
    if lzw_decode_strict(compressed, 8, len(indexes)) != bytes(indexes):
        sys.exit("self test: LZW round trip failed")
    print(f"self test: {len(indexes)} noise pixels round-trip through {len(compressed)} bytes")


def main(argv):
    if len(argv) == 4 and argv[1] == "gif":
        write_gif(argv[2], argv[3])
    elif len(argv) == 5 and argv[1] == "icon":
        write_icon(argv[2], argv[3], argv[4])
    elif len(argv) == 7 and argv[1] == "winicon":
        write_windows_icon(*argv[2:7])
    elif len(argv) == 2 and argv[1] == "selftest":
        self_test()
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
