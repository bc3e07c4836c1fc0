#!/usr/bin/env bash
# Runs a Windows program under Wine in a Wine prefix of its own, made on first use (about
# 15 s): a quiet log, no Mono or Gecko installer, no crash dialog (a crash ends the program
# with a failing status), the design's fonts mapped to installed ones, and web addresses
# handed to a script that appends them to PREFIX/browser.log instead of opening a browser.
# Usage: wine-run.sh [--display] [--dpi DPI] PREFIX PROGRAM [ARG...]
#   --display  runs on an X server of its own (tests/with-xvfb.sh) and ends the prefix's Wine
#              processes afterwards, so that nothing outlives the display; without it windows
#              go to Wine's null graphics driver.
#   --dpi DPI  the screen's DPI (96 unless given; 144 is 150 %, 192 is 200 %), written into the
#              prefix's registry (LogPixels) before any program starts.
# A prefix is made for one kind of run and keeps it: use one prefix per kind of run.
set -euo pipefail
display=false
if [ "${1:-}" = --display ]; then
    display=true
    shift
fi
dpi=
if [ "${1:-}" = --dpi ]; then
    dpi=${2:-}
    case $dpi in
    '' | *[!0-9]*) echo "--dpi takes a whole number, such as 144" >&2; exit 2 ;;
    esac
    if [ "$dpi" -lt 48 ] || [ "$dpi" -gt 480 ]; then
        echo "--dpi: 48 to 480" >&2
        exit 2
    fi
    shift 2
fi
[ $# -ge 2 ] || { echo "usage: $0 [--display] PREFIX PROGRAM [ARG...]" >&2; exit 2; }
prefix=$(realpath -m "$1")
shift
for tool in wine wineserver; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: apt-get install wine wine64" >&2; exit 2; }
done

export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
mkdir -p "$(dirname "$prefix")"
(
    flock -x 9
    if [ ! -f "$prefix/zahlorin-ready" ]; then
        rm -rf "$prefix"
        "$(dirname "$0")/wine-prefix.sh" "$prefix" "$display" "$dpi"
        touch "$prefix/zahlorin-ready"
    fi
) 9>"$prefix.lock"

if $display; then
    # One shell on an X server of its own runs the program and then ends the prefix's Wine
    # server, also when the shell is stopped, so that its status is the program's and no Wine
    # process is left on a closed display.
    exec "$(dirname "$0")/../with-xvfb.sh" sh -c '
        trap "exit 143" TERM INT HUP
        trap "wineserver -k 2>/dev/null; wineserver -w" EXIT
        wine "$@"' wine-run "$@"
fi
exec env -u DISPLAY wine "$@"
