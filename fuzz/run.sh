#!/usr/bin/env bash
# Fuzzes one reader with libFuzzer for a while: fuzz/run.sh TARGET [SECONDS] [EXTRA...]
# TARGET is gif, jpeg, bmp or stored_picture; EXTRA goes to libFuzzer as it is (say -jobs=2).
# Every target runs with the same limits: inputs up to 2 MiB, 1 GiB of memory (a single
# allocation or the whole process), 10 s an input; a decompression bomb, a slow path or a
# crash is a finding in fuzz/out/TARGET/, which should become a fixture in
# tests/fuzz/data/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: fuzz/run.sh gif|jpeg|bmp|stored_picture [SECONDS] [EXTRA...]}
seconds=${2:-60}
shift $(($# < 2 ? $# : 2))
case "$target" in
gif | jpeg | bmp | stored_picture) ;;
*)
    echo "fuzz/run.sh: unknown target $target (gif, jpeg, bmp, stored_picture)" >&2
    exit 2
    ;;
esac
corpus_dir=${ZAHLORIN_CORPUS_DIR:-../shared/corpus}

# shellcheck disable=SC1091 # tools/deps.sh, checked on its own
. tools/deps.sh
zahlorin_install_packages "${ZAHLORIN_RUN_PACKAGES[@]}" clang-14 libfuzzer-14-dev libclang-rt-14-dev

cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DZAHLORIN_BUILD_FUZZ=ON >/dev/null
cmake --build build/fuzz --target "${target}_fuzzer" gif-seeds -j"$(nproc)"

# A picture's stored form: the class name after its length byte, then a 4-byte
# little-endian length and the file's bytes.
stored_form() {
    local name=$1 file=$2 size
    size=$(stat -c %s "$file")
    printf '%b%s' "\\x$(printf %02x ${#name})" "$name"
    printf '%b' "\\x$(printf %02x $((size & 255)))\\x$(printf %02x $((size >> 8 & 255)))"
    printf '%b' "\\x$(printf %02x $((size >> 16 & 255)))\\x$(printf %02x $((size >> 24 & 255)))"
    cat "$file"
}

# Little-endian fields, and an 8-bit BMP file of WIDTH x HEIGHT (negative: rows top down)
# with a 256-colour table, whose size field is its size: the kind whose memory a frame's
# bitmap takes over.
le16() { printf '%b' "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)) && le16 $(($1 >> 16 & 65535)); }
bmp8() {
    local width=$1 height=$2 rows=${2#-} stride=$((($1 + 3) / 4 * 4)) i k
    printf 'BM' && le32 $((1078 + stride * rows)) && le32 0 && le32 1078
    le32 40 && le32 "$width" && le32 $((height & 0xFFFFFFFF)) && le16 1 && le16 8
    le32 0 && le32 $((stride * rows)) && le32 0 && le32 0 && le32 0 && le32 0
    for i in $(seq 0 255); do printf '%b' "\\x$(printf %02x "$i")\\x$(printf %02x $((255 - i)))\\x00\\x00"; done
    for ((k = 0; k < stride * rows; ++k)); do printf '%b' "\\x$(printf %02x $((k * 7 % 251)))"; done
}

work=fuzz/corpus-work/$target
seeds=build/fuzz/seeds/$target
out=fuzz/out/$target
mkdir -p "$work" "$seeds" "$out"
if [ -z "$(ls -A "$seeds")" ]; then
    i=0
    copy_seeds() { # copy_seeds EXTENSION FOLDER...
        local ext=$1 f
        shift
        while IFS= read -r -d '' f; do
            cp "$f" "$seeds/seed-$((i++)).$ext"
        done < <(find "$@" -type f -iname "*.$ext" -print0 2>/dev/null)
    }
    case "$target" in
    gif)
        copy_seeds gif "$corpus_dir" tests/gif/data resources
        build/fuzz/fuzz/gif-seeds "$seeds" 300 262144
        ;;
    jpeg)
        copy_seeds jpg "$corpus_dir" tests/platform/data resources
        ;;
    bmp)
        copy_seeds bmp "$corpus_dir" resources
        bmp8 5 3 >"$seeds/8bit-5x3.bmp"
        bmp8 64 8 >"$seeds/8bit-64x8.bmp"
        bmp8 3 -4 >"$seeds/8bit-3x4-top-down.bmp"
        ;;
    stored_picture)
        stored_form TJPEGImage resources/homepage-banner.jpg >"$seeds/jpeg.stored"
        stored_form TGIFImage resources/title-banner.gif >"$seeds/gif.stored"
        for f in resources/glyph-*.bmp; do
            { printf '\x02' && cat "$f"; } >"$seeds/glyph-$(basename "$f")"
        done
        ;;
    esac
    if [ -d "tests/fuzz/data/$target" ]; then
        cp tests/fuzz/data/"$target"/* "$seeds"/ 2>/dev/null || true
    fi
fi

dict=()
[ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")
build/fuzz/fuzz/"${target}_fuzzer" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=1024 -malloc_limit_mb=1024 -max_len=2097152 "${dict[@]}" \
    -artifact_prefix="$out/" -print_final_stats=1 "$@" "$work" "$seeds"
