#!/usr/bin/env bash
# Start-up cost of the finished window against the bare Qt window of the same size with the
# window's text (text_window), and against the bare window alone: whole-process runs on the
# offscreen platform, wall time by hyperfine and peak memory by GNU time.
# Usage: bench/startup.sh [BUILD_DIR] (default build/release).
# The budget: at most 1.10 x text_window's time, at most 8 MiB more peak memory than the bare
# window.
#
# The runs are taken in ROUNDS rounds of both programs in turn, so that a slow spell of a
# shared machine falls on both; mean and median are over all runs of a program.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
runs=${RUNS:-60}
rounds=${ROUNDS:-10}
export QT_QPA_PLATFORM=offscreen
. tools/deps.sh
zahlorin_install_packages hyperfine time

ours="$build/bench/startup_window"
bare="$build/bench/bare_window"
text="$build/bench/text_window" # the bare window with two labels: what text alone costs
for exe in "$ours" "$bare" "$text"; do
    [ -x "$exe" ] || { echo "missing $exe: build with -DZAHLORIN_BUILD_BENCH=ON" >&2; exit 1; }
done

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
per_round=$(((runs + rounds - 1) / rounds))
for round in $(seq "$rounds"); do
    hyperfine -N --warmup 1 --runs "$per_round" --export-json "$results/$round.json" \
        "$ours" "$bare" "$text" >/dev/null 2>"$results/hyperfine.log" ||
        { cat "$results/hyperfine.log" >&2; exit 1; }
done

peak_kib() {
    local max=0 kib
    for _ in 1 2 3 4 5; do
        kib=$(/usr/bin/time -f '%M' "$1" 2>&1 >/dev/null | tail -n 1)
        [ "$kib" -gt "$max" ] && max=$kib
    done
    echo "$max"
}
ours_kib=$(peak_kib "$ours")
bare_kib=$(peak_kib "$bare")

text_kib=$(peak_kib "$text")

python3 - "$results" "$ours_kib" "$bare_kib" "$text_kib" <<'PY'
import glob, json, statistics, sys
names = ("window", "bare window", "text window")
times = ([], [], [])
for path in glob.glob(sys.argv[1] + "/*.json"):
    for side, result in zip(times, json.load(open(path))["results"]):
        side.extend(t * 1000 for t in result["times"])
# The fastest tenth of the runs: what a program costs when nothing else on the machine gets
# in its way; a shared machine's slow spells move mean and median far more.
def fast(t):
    return statistics.mean(sorted(t)[: max(1, len(t) // 10)])
stats = [(statistics.mean(t), statistics.median(t), fast(t)) for t in times]
mib = [int(kib) / 1024 for kib in sys.argv[2:5]]
print(f"{'':19}{'mean':>9}{'median':>10}{'fastest 10%':>13}{'peak':>11}   runs")
for i, name in enumerate(names):
    mean, median, quick = stats[i]
    print(f"{name:19}{mean:6.1f} ms {median:6.1f} ms {quick:8.1f} ms {mib[i]:7.1f} MiB   {len(times[i])}")
def ratio_line(label, i, base):
    ratios = "  ".join(f"{stats[i][k] / stats[base][k]:5.2f} x" for k in range(3))
    print(f"{label:19}{ratios}   {mib[i] - mib[base]:+6.1f} MiB")
ratio_line("window ÷ text", 0, 2)
ratio_line("window ÷ bare", 0, 1)
ratio_line("text ÷ bare", 2, 1)
time_ok = stats[0][1] <= 1.10 * stats[2][1]
memory_ok = mib[0] - mib[1] <= 8
print(f"budget: median {stats[0][1] / stats[2][1]:.3f} x the text window (at most 1.10), "
      f"peak {mib[0] - mib[1]:+.1f} MiB over the bare window (at most 8): "
      f"time {'met' if time_ok else 'NOT met'}, memory {'met' if memory_ok else 'NOT met'}")
PY
