#!/usr/bin/env bash
# Start-up cost of the finished window against a bare Qt window of the same size:
# whole-process runs on the offscreen platform, wall time by hyperfine and peak
# memory by GNU time. Usage: bench/startup.sh [BUILD_DIR] (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
runs=${RUNS:-30}
export QT_QPA_PLATFORM=offscreen
. tools/deps.sh
zahlorin_install_packages hyperfine time

ours="$build/bench/startup_window"
bare="$build/bench/bare_window"
for exe in "$ours" "$bare"; do
    [ -x "$exe" ] || { echo "missing $exe: build with -DZAHLORIN_BUILD_BENCH=ON" >&2; exit 1; }
done

json=$(mktemp)
trap 'rm -f "$json"' EXIT
hyperfine -N --warmup 3 --runs "$runs" --export-json "$json" "$ours" "$bare" >/dev/null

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

python3 - "$json" "$ours_kib" "$bare_kib" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["results"]
ours, bare = (r["mean"] * 1000 for r in runs)
ours_kib, bare_kib = int(sys.argv[2]), int(sys.argv[3])
print(f"window      {ours:8.1f} ms  {ours_kib / 1024:7.1f} MiB peak")
print(f"bare window {bare:8.1f} ms  {bare_kib / 1024:7.1f} MiB peak")
print(f"ratio       {ours / bare:8.2f} x   {(ours_kib - bare_kib) / 1024:+7.1f} MiB")
PY
