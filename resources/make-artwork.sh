#!/usr/bin/env bash
# Rebuilds the program's pictures in this folder. Run it on purpose after changing the look;
# the outputs are committed and the build only embeds them.
#
# Needs ImageMagick 6 (convert, identify), jpegtran (libjpeg-turbo-progs), python3 and the
# Liberation fonts (fonts-liberation2).
# Every random texture is seeded, so a run on the same ImageMagick version gives the same files.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fonts=/usr/share/fonts/truetype/liberation2
serif_bold_italic=$fonts/LiberationSerif-BoldItalic.ttf
sans_bold=$fonts/LiberationSans-Bold.ttf
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

python3 "$here/artwork.py" selftest

# Every picture is drawn at scale 1 into this folder and at scale 2 into 2x/: the same design
# with every size, font size, offset and radius doubled, for screens of 200 % (and 150 %,
# scaled down from it).
mkdir -p "$here/2x"
# Scales a length (whole or decimal) by the scale in use.
sc() { awk -v value="$1" -v scale="$scale" 'BEGIN { print value * scale }'; }

# --- Title banner: golden title on black, a white line below, 400 x 60 ----------------------
title_banner() { # output
    local size
    size="$(sc 400)x$(sc 60)"
    convert -size "$size" xc:black -font "$serif_bold_italic" -pointsize "$(sc 42)" -fill white \
        -gravity north -annotate "+0-$(sc 2)" 'Zahlorin v 1.0' title-mask.png
    convert -size "$size" gradient:'#fff6b0-#a86a00' gold.png
    convert -size "$size" xc:black gold.png title-mask.png -composite \
        -font "$sans_bold" -pointsize "$(sc 13)" -fill white -gravity south \
        -annotate "+0+$(sc 3)" 'von Team Zahlorin' title.png
    # At most 255 colours beside black; near-black anti-aliasing is snapped to black so the
    # ground is a single palette entry.
    convert title.png -fill black -fuzz 2% -opaque black +dither -colors 200 -depth 8 title.ppm
    python3 "$here/artwork.py" gif title.ppm "$1"
}

# --- Home-page banner: flame lettering, progressive JPEG, 350 x 50 --------------------------
homepage_banner() { # output
    local size
    size="$(sc 350)x$(sc 50)"
    convert -size "$size" xc:black -font "$serif_bold_italic" -pointsize "$(sc 32)" -fill white \
        -gravity center -annotate "+0+$(sc 6)" 'Zahlorin im Netz' flame-text.png
    # Flames: the lettering smeared upwards, waved, then coloured black, red, orange, yellow,
    # white.
    convert xc:black xc:'#600000' xc:'#d01000' xc:'#ff7000' xc:'#ffd000' xc:'#fffff0' +append \
        -filter triangle -resize 256x1\! flame-colours.png
    convert flame-text.png -seed 7 -spread "$(sc 2)" -motion-blur "0x$(sc 10)+90" -level 0,50% \
        -background black -wave "$(sc 2)x$(sc 16)" -gravity center -extent "$size" \
        flame-colours.png -clut flames.png
    convert -size "$size" xc:'#4a0000' \( flame-text.png -morphology dilate "disk:$(sc 1.5)" \) \
        -alpha off -compose copy_opacity -composite outline.png
    convert -size "$size" gradient:'#fffbc0-#ff7a00' flame-text.png \
        -alpha off -compose copy_opacity -composite letters.png
    convert flames.png outline.png -compose over -composite letters.png -compose over -composite \
        -strip -colorspace sRGB -type TrueColor -sampling-factor 2x2,1x1,1x1 \
        -quality 88 banner.jpg
    # Progressive in four scans, the DC of all three components and then each component's AC
    # at full precision: without refinement scans it decodes in two thirds of the time of the
    # usual script. The coefficients are copied, so the pixels stay the same.
    cat > scans.txt <<'SCANS'
0 1 2: 0 0 0 0;
0: 1 63 0 0;
1: 1 63 0 0;
2: 1 63 0 0;
SCANS
    jpegtran -copy none -optimize -scans scans.txt -outfile "$1" banner.jpg
    identify -verbose "$1" | grep -q 'Interlace: JPEG'
}

# --- Button glyphs: dark italic figures on an orange textured ground --------------------------
# The bottom-left pixel (a scale x scale block at scale 2) is the transparent colour, pure
# magenta, which occurs nowhere else.
glyph() { # output width height pointsize seed text
    local bottom=$(($(sc "$3") - 1)) corner=$(($(sc 1) - 1))
    convert -size "$(sc "$2")x$(sc "$3")" -seed "$5" plasma:grey40-grey80 -colorspace Gray \
        -blur "0x$(sc 0.5)" -attenuate 0.25 +noise Gaussian -colorspace Gray -auto-level \
        +level-colors '#e86a00','#ffc860' \
        -font "$serif_bold_italic" -pointsize "$(sc "$4")" -fill '#2a1200' -gravity center \
        -annotate +0+0 "$6" -fill magenta \
        -draw "$([ "$corner" = 0 ] && echo "point 0,$bottom" ||
            echo "rectangle 0,$((bottom - corner)) $corner,$bottom")" \
        -type TrueColor -compress None "BMP3:$1"
}

for scale in 1 2; do
    out=$here
    [ "$scale" = 1 ] || out=$here/${scale}x
    title_banner "$out/title-banner.gif"
    homepage_banner "$out/homepage-banner.jpg"
    for n in 2 3 4 5 6 7 8 9; do
        glyph "$out/glyph-x$n.bmp" 40 30 25 "$n" "x $n"
    done
    glyph "$out/glyph-bis10.bmp" 55 30 19 10 'Bis 10'
    glyph "$out/glyph-bis20.bmp" 55 30 19 20 'Bis 20'
done

# --- Program icon: blue warning triangle, yellow rim and exclamation mark, 32 x 32 ----------
convert -size 256x256 xc:none -stroke '#ffd800' -strokewidth 18 -fill '#ffd800' \
    -draw 'stroke-linejoin round polygon 128,14 244,228 12,228' \
    -stroke none -fill '#1848c8' -draw 'polygon 128,52 212,210 44,210' \
    -fill '#ffd800' -draw 'polygon 114,86 142,86 136,160 120,160' \
    -draw 'circle 128,186 128,200' icon-big.png
convert icon-big.png -resize 32x32 -channel A -threshold 50% +channel icon-cut.png
convert icon-cut.png -alpha extract icon-mask.png
convert icon-cut.png -background '#1848c8' -alpha remove +dither -colors 15 \
    icon-mask.png -alpha off -compose copy_opacity -composite -depth 8 PAM:icon.pam
python3 "$here/artwork.py" icon icon.pam "$here/zahlorin.png" "$here/zahlorin.ico"

# The desktop's icons, from the same drawing: full colour in the hicolor sizes, and the
# drawing itself as SVG. The window keeps its 16-colour 32 x 32 icon.
mkdir -p "$here/icons"
for size in 48 64 128 256; do
    convert icon-big.png -resize "${size}x$size" -strip -define png:exclude-chunks=date,time \
        "PNG32:$here/icons/zahlorin-$size.png"
done
# The Windows program's icon: the window's 16-colour image, with 16, 48 (full colour) and 256
# pixels (PNG) from the same drawing.
for size in 16 48; do
    convert icon-big.png -resize "${size}x$size" -depth 8 "PAM:icon-$size.pam"
done
python3 "$here/artwork.py" winicon "$here/zahlorin.ico" icon-16.pam icon-48.pam \
    "$here/icons/zahlorin-256.png" "$here/zahlorin-windows.ico"
cat > "$here/icons/zahlorin.svg" <<'SVG'
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <title>Zahlorin</title>
  <polygon points="128,14 244,228 12,228" fill="#ffd800" stroke="#ffd800" stroke-width="18"
           stroke-linejoin="round"/>
  <polygon points="128,52 212,210 44,210" fill="#1848c8"/>
  <polygon points="114,86 142,86 136,160 120,160" fill="#ffd800"/>
  <circle cx="128" cy="186" r="14" fill="#ffd800"/>
</svg>
SVG
