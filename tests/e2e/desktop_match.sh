#!/usr/bin/env bash
# Docks and task bars match a running X window to its desktop entry by WM_CLASS and the
# entry's StartupWMClass: in Xvfb the program's window has the class the entry names.
# Usage: desktop_match.sh PROGRAM DESKTOP-FILE
set -euo pipefail

program=$1
desktop=$2

if [ -z "${ZAHLORIN_E2E_IN_XVFB:-}" ]; then
    exec timeout -k 5 60 "$(dirname "$0")/../with-xvfb.sh" env ZAHLORIN_E2E_IN_XVFB=1 "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb

wanted=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$wanted" ] || { echo "desktop: $desktop has no StartupWMClass" >&2; exit 1; }

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(timeout 20 xdotool search --sync --name '^Zahlorin v 1\.0 Beta$' | head -n 1)
# WM_CLASS(STRING) = "instance", "Class"
instance=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)".*/\1/p')
if [ "$instance" != "$wanted" ]; then
    echo "desktop: the window's class is '$instance', the entry's StartupWMClass '$wanted'" >&2
    exit 1
fi
echo "desktop: the window's class '$instance' is the entry's StartupWMClass"
