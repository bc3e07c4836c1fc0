#!/usr/bin/env bash
# Runs the browser build's benchmarks (README.md) on a built site folder, with ws installed
# from the end-to-end test's lock file into a folder of the build.
# Usage: bench/web/run.sh [size|paint|all] [SITE_DIR] [ROUNDS]   (default: all build/web/site 15)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
what=${1:-all}
site=${2:-$top/build/web/site}
rounds=${3:-15}
[ -f "$site/index.html" ] || { echo "no built site in $site (tools/web/build.sh builds it)" >&2; exit 1; }
"$top/tests/web/npm-install.sh" "$top/build/web-bench-node"
export ZAHLORIN_NODE_MODULES="$top/build/web-bench-node/node_modules"
exec node "$here/web-bench.mjs" "$what" "$site" "$rounds"
