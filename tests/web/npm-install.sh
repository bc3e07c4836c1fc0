#!/usr/bin/env bash
# Installs the end-to-end test's node packages (ws, as locked in package-lock.json) into a
# folder of the build with `npm ci`, and again only when the lock file has changed.
# Usage: npm-install.sh DEST_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dest=$1
mkdir -p "$dest"
if [ -f "$dest/node_modules/ws/package.json" ] && cmp -s "$here/package-lock.json" "$dest/package-lock.json"; then
    exit 0
fi
command -v npm >/dev/null || { echo "npm is missing (Debian npm)" >&2; exit 1; }
cp "$here/package.json" "$here/package-lock.json" "$dest/"
(cd "$dest" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error)
