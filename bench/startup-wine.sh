#!/usr/bin/env bash
# Start-up under Wine: zahlorin.exe against the bare Win32 window (bare-window.exe: the same
# size, border, title and icon, with the program's question and one counter line in its fonts),
# the two started in turn by window-driver.exe inside one Wine session, each timed from
# CreateProcess until its message loop first waits for input, which comes after the first paint
# has been handled; then the window is closed. Also prints each zahlorin.exe's size.
# Usage: bench/startup-wine.sh [BUILD_DIR] (default build/win64; build it with
# tools/windows/build.sh --tests). RUNS (default 40) pairs of runs.
# The goals: first paint at most 1.15 x the bare window's (median), each exe at most 2 MiB.
# Where the user may (root), the runs take real-time priority (chrt -f 10), so that other
# work on a shared machine does not fall on one program of a pair more than on the other.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/win64}
runs=${RUNS:-40}
ours=${OURS:-$build/app/zahlorin.exe}
bare=$build/bench/bare-window.exe
driver=$build/tests/windows/window-driver.exe
for exe in "$ours" "$bare" "$driver"; do
    [ -f "$exe" ] || { echo "missing $exe: build with tools/windows/build.sh --tests" >&2; exit 1; }
done

for exe in build/win64/app/zahlorin.exe build/win32/app/zahlorin.exe; do
    if [ -f "$exe" ]; then
        size=$(stat -c %s "$exe")
        awk -v exe="$exe" -v size="$size" 'BEGIN { printf "%s: %.2f MiB (goal at most 2 MiB: %s)\n",
            exe, size / 1048576, size <= 2097152 ? "met" : "NOT met" }'
    fi
done

results=$(mktemp)
trap 'rm -f "$results"' EXIT
priority=()
if chrt -f 10 true 2>/dev/null; then
    priority=(chrt -f 10)
fi
# One warm-up pair first (the Wine prefix, its server and the fonts), not counted.
"${priority[@]}" tests/windows/wine-run.sh --display "$build/wine/bench" "$driver" time "$ours" "$bare" \
    "$((runs + 1))" >"$results"

python3 - "$results" <<'PY'
import statistics, sys
times = {"a": [], "b": []}
for line in open(sys.argv[1]):
    side, ms = line.split()
    times[side].append(float(ms))
for side in times:
    times[side] = times[side][1:]  # the warm-up
def fast(t):
    return statistics.mean(sorted(t)[: max(1, len(t) // 10)])
stats = {s: (statistics.mean(t), statistics.median(t), fast(t)) for s, t in times.items()}
print(f"{'':16}{'mean':>9}{'median':>10}{'fastest 10%':>13}   runs")
for side, name in (("a", "zahlorin.exe"), ("b", "bare window")):
    mean, median, quick = stats[side]
    print(f"{name:16}{mean:6.1f} ms {median:6.1f} ms {quick:8.1f} ms   {len(times[side])}")
ratios = "  ".join(f"{stats['a'][k] / stats['b'][k]:5.2f} x" for k in range(3))
print(f"{'ours ÷ bare':16}{ratios}")
ratio = stats["a"][1] / stats["b"][1]
print(f"goal: median {ratio:.3f} x the bare window (at most 1.15): "
      f"{'met' if ratio <= 1.15 else 'NOT met'}")
PY
