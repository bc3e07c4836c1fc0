#!/usr/bin/env bash
# Whole-process GIF decoding: gif-inspect (load through the picture system, decode every
# frame) against giflib_slurp, a minimal C program that decodes the same file with
# DGifSlurp. The file is a generated noisy WIDTH x HEIGHT image with a 256-colour table.
# Usage: bench/gif-process.sh [BUILD_DIR] (default build/release; needs the targets
# gif-inspect, giflib_slurp and make_noisy_gif).
#
# The two programs run in turn, RUNS times each, so that a slow spell of a shared machine
# falls on both; wall time, CPU time (user + system) and peak resident memory come from GNU
# time for every run, and the medians are compared. "Beyond start" is the peak less that of
# the same program on a 1 x 1 GIF: what decoding the file adds to the program's libraries.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
runs=${RUNS:-30}
width=${WIDTH:-4000}
height=${HEIGHT:-3000}
. tools/deps.sh
zahlorin_install_packages time

ours="$build/tools/gif-inspect"
theirs="$build/bench/giflib_slurp"
maker="$build/bench/make_noisy_gif"
for exe in "$ours" "$theirs" "$maker"; do
    [ -x "$exe" ] || { echo "missing $exe: build with -DZAHLORIN_BUILD_BENCH=ON" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$maker" "$width" "$height" "$work/noisy.gif"
"$maker" 1 1 "$work/tiny.gif"

measure() { # OUT PROGRAM FILE
    /usr/bin/time -f '%e %U %S %M' -a -o "$1" "$2" "$3" >/dev/null
}
for exe in "$ours" "$theirs"; do "$exe" "$work/noisy.gif" >/dev/null; done # warm the caches
for _ in $(seq "$runs"); do
    measure "$work/ours" "$ours" "$work/noisy.gif"
    measure "$work/theirs" "$theirs" "$work/noisy.gif"
done
for _ in 1 2 3 4 5; do
    measure "$work/ours-tiny" "$ours" "$work/tiny.gif"
    measure "$work/theirs-tiny" "$theirs" "$work/tiny.gif"
done

python3 - "$work" "$(stat -c %s "$work/noisy.gif")" "$width" "$height" <<'PY'
import statistics, sys
work, size, width, height = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
def runs(name):
    rows = [line.split() for line in open(f"{work}/{name}") if line[:1].isdigit()]
    return [(float(w), float(u) + float(s), int(m) / 1024) for w, u, s, m in rows]
def med(rows, i):
    return statistics.median(r[i] for r in rows)
ours, theirs = runs("ours"), runs("theirs")
start = {n: max(r[2] for r in runs(n + "-tiny")) for n in ("ours", "theirs")}
print(f"noisy {width} x {height}, {size / 2**20:.1f} MiB, {len(ours)} runs each, medians")
print(f"{'':14}{'wall':>10}{'CPU':>10}{'peak':>11}{'beyond start':>14}")
for name, rows in (("gif-inspect", ours), ("giflib_slurp", theirs)):
    key = "ours" if rows is ours else "theirs"
    print(f"{name:14}{med(rows, 0) * 1000:7.0f} ms{med(rows, 1) * 1000:7.0f} ms"
          f"{med(rows, 2):7.1f} MiB{med(rows, 2) - start[key]:9.1f} MiB")
print(f"{'ours ÷ giflib':14}{med(ours, 0) / med(theirs, 0):8.2f} x{med(ours, 1) / med(theirs, 1):8.2f} x"
      f"{med(ours, 2) / med(theirs, 2):9.2f} x"
      f"{(med(ours, 2) - start['ours']) / (med(theirs, 2) - start['theirs']):11.2f} x")
PY
