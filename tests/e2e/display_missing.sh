#!/usr/bin/env bash
# Without a display the program can open, it ends with exactly one line on the standard
# error stream and exit status 1, never with Qt's abort (exit status 134): no display set at
# all, an X display whose server is not there, and the X platform asked for with no display.
# Usage: display_missing.sh PROGRAM
set -uo pipefail

program=$1
failed=0

# Run CASE ENV...: the program under `env -i` with only the given variables.
check() {
    local what=$1 pattern=$2 status lines out
    shift 2
    out=$(timeout 20 env -i HOME="${HOME:-/tmp}" PATH="$PATH" "$@" "$program" 2>&1 >/dev/null)
    status=$?
    lines=$(printf '%s\n' "$out" | wc -l)
    if [ "$status" != 1 ] || [ "$lines" != 1 ] || ! grep -Eq "$pattern" <<<"$out"; then
        echo "display: $what: exit status $status, $lines lines:" >&2
        printf '%s\n' "$out" | sed 's/^/    /' >&2
        failed=1
    else
        echo "display: $what: $out"
    fi
}

# A display number that no server on this machine answers.
absent=:$((900 + RANDOM % 90))
while [ -e "/tmp/.X11-unix/X${absent#:}" ]; do absent=:$((${absent#:} + 1)); done

check "no display" '^zahlorin: no display found.*xvfb-run -a zahlorin$'
check "DISPLAY=$absent, no server" \
    "^zahlorin: cannot open the display \"$absent\".*xvfb-run -a zahlorin\$" DISPLAY="$absent"
check "QT_QPA_PLATFORM=xcb, no DISPLAY" \
    '^zahlorin: cannot open the display "xcb".*xvfb-run -a zahlorin$' QT_QPA_PLATFORM=xcb
exit "$failed"
