#!/usr/bin/python3
"""Cuts the web page's two fonts out of Debian's Liberation fonts (fonts-liberation2).

The program's design asks for bold "Times New Roman" and "MS Sans Serif"; the page ships
Liberation Serif Bold and Liberation Sans Regular in their place, which keep those fonts'
metrics. Only Latin-1 and the four punctuation marks of the German texts („ “ – …) are kept,
and the hinting instructions are dropped: browsers on the devices the page is meant for
(Chromebooks, tablets) do not run them, and they are more than half of each file.

The fonts' licence (SIL Open Font License) lets a changed font not carry the name
"Liberation", so the cut-down fonts are named "Zahlorin Serif" and "Zahlorin Sans"; their
copyright and licence records stay in the files, and the licence text is shipped beside them.

Usage: fonts.py [--source DIR] OUTDIR
"""

import argparse
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Latin-1 without the control codes, plus „ “ – … of the German texts.
CHARACTERS = (
    list(range(0x20, 0x7F))
    + list(range(0xA0, 0x100))
    + [0x201E, 0x201C, 0x2013, 0x2026]
)

# (source file, family, style, output file)
FONTS = (
    ("LiberationSerif-Bold.ttf", "Zahlorin Serif", "Bold", "zahlorin-serif-bold.woff2"),
    ("LiberationSans-Regular.ttf", "Zahlorin Sans", "Regular", "zahlorin-sans.woff2"),
)

# Name records kept from the source: copyright, version, licence and licence address.
KEPT_NAMES = (0, 5, 13, 14)


def rename(font, family, style, source_name):
    """Gives the font its own name, as the licence asks of a modified version."""
    names = font["name"]
    full = family if style == "Regular" else f"{family} {style}"
    postscript = family.replace(" ", "") + ("" if style == "Regular" else f"-{style}")
    version = names.getDebugName(5) or ""
    names.names = [n for n in names.names if n.nameID in KEPT_NAMES]
    for name_id, text in (
        (1, family),
        (2, style),
        (3, f"{postscript} {version}"),
        (4, full),
        (6, postscript),
        (10, f"Cut down from {source_name} for the Zahlorin web page."),
    ):
        names.setName(text, name_id, 3, 1, 0x409)


def make(source, family, style, target):
    options = subset.Options()
    options.flavor = "woff2"
    options.hinting = False
    options.name_IDs = list(KEPT_NAMES)
    options.notdef_outline = True
    # FontForge's time stamps, and the hinting's pixel-size table.
    options.drop_tables += ["FFTM", "gasp"]
    font = TTFont(source, recalcTimestamp=False)
    source_name = font["name"].getDebugName(4) or source.stem
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=CHARACTERS)
    subsetter.subset(font)
    rename(font, family, style, source_name)
    font.flavor = "woff2"
    font.save(target, reorderTables=False)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument(
        "--source",
        type=pathlib.Path,
        default=pathlib.Path("/usr/share/fonts/truetype/liberation2"),
        help="folder of the Liberation fonts",
    )
    parser.add_argument("outdir", type=pathlib.Path)
    args = parser.parse_args()
    args.outdir.mkdir(parents=True, exist_ok=True)
    for source, family, style, target in FONTS:
        path = args.source / source
        if not path.is_file():
            sys.exit(f"fonts.py: {path} is missing (Debian package fonts-liberation2)")
        make(path, family, style, args.outdir / target)


if __name__ == "__main__":
    main()
