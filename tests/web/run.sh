#!/usr/bin/env bash
# Runs the browser end-to-end test on a built site folder: skips (77) in one line without
# chromium, installs ws from the lock file into NODE_DIR, then drives the page.
# Usage: run.sh SITE_DIR NODE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
site=$1
node_dir=$2
chromium=${ZAHLORIN_CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
if [ -z "$chromium" ] || [ ! -x "$chromium" ]; then
    echo "SKIP: chromium not found (apt-get install chromium, or set ZAHLORIN_CHROMIUM)"
    exit 77
fi
node=${ZAHLORIN_NODE:-$(command -v node || true)}
[ -n "$node" ] || { echo "node is missing" >&2; exit 1; }
"$here/npm-install.sh" "$node_dir"
export ZAHLORIN_CHROMIUM="$chromium" ZAHLORIN_NODE_MODULES="$node_dir/node_modules"
export ZAHLORIN_E2E_OUT="${ZAHLORIN_E2E_OUT:-$PWD}"
exec "$node" "$here/e2e.mjs" "$site" "$here/../../docs/screenshot.png"
