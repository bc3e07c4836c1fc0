#!/usr/bin/env bash
# End to end in a real X server (Xvfb): the built program opens its window with its title,
# client size and icon, the gradient background and the black title banner show, digits
# typed on the keyboard land in the answer box, Enter judges and empties it, and Alt+K ends
# the program with exit status 0. The window is saved as window-xvfb.png in the working folder.
# Usage: window_e2e.sh PROGRAM SCREEN-PROBE
set -euo pipefail

program=$1
probe=$2

if [ -z "${ZAHLORIN_E2E_IN_XVFB:-}" ]; then
    exec timeout 90 "$(dirname "$0")/../with-xvfb.sh" env ZAHLORIN_E2E_IN_XVFB=1 "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb

fail() {
    echo "e2e: $*" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
}

# Polls a check until it passes, up to about five seconds.
wait_for() {
    local description=$1
    shift
    for _ in $(seq 50); do
        if "$@"; then
            return 0
        fi
        sleep 0.1
    done
    fail "timed out waiting for: $description"
}

# Yellow and green pixels in the answer box (305, 77, 152 x 117 of the client area).
box_pixels() { "$probe" "$window" 305 77 152 117; }
box_is_empty() { box_pixels | awk '{ exit !($1 == 0 && $2 > 10000) }'; }
box_shows_digits() { box_pixels | awk '{ exit !($1 > 200) }'; }
box_has_no_digits() { box_pixels | awk '{ exit !($1 == 0) }'; }

"$program" &
pid=$!

window=$(timeout 20 xdotool search --sync --name '^Zahlorin v 1\.0 Beta$' | head -n 1) ||
    fail "no window with the title 'Zahlorin v 1.0 Beta'"

geometry=$(xwininfo -id "$window")
width=$(awk '/^ *Width:/ {print $2}' <<<"$geometry")
height=$(awk '/^ *Height:/ {print $2}' <<<"$geometry")
if [ "$width" != 600 ] || [ "$height" != 349 ]; then
    fail "client area is ${width}x${height}, not 600x349"
fi

xprop -id "$window" -notype 32c _NET_WM_ICON | grep -q '= 32, 32, ' ||
    fail "the window has no 32 x 32 icon"

xdotool windowfocus --sync "$window"
wait_for "an empty green answer box" box_is_empty

# The background's derived greens (top row 254, row 100 181, row 200 108, last row black) at
# the left and right edges, and the title banner's black corners.
background_is_drawn() {
    local expected="0 254 0|0 254 0|0 181 0|0 181 0|0 108 0|0 108 0|0 0 0|0 0 0|0 0 0|0 0 0"
    local seen
    seen=$("$probe" "$window" --pixels 5,0 590,0 5,100 590,100 5,200 590,200 5,348 599,348 \
        94,9 491,66 | paste -sd'|')
    [ "$seen" = "$expected" ]
}
wait_for "the gradient and the title banner" background_is_drawn

xdotool type --delay 50 "88"
wait_for "typed digits in the answer box" box_shows_digits
"$probe" "$window" --save window-xvfb.png && echo "e2e: window saved as $PWD/window-xvfb.png"

xdotool key Return
wait_for "the box emptied by Enter" box_has_no_digits

xdotool key alt+k
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Alt+K did not close the program"
status=0
wait "$pid" || status=$?
[ "$status" = 0 ] || fail "the program ended with exit status $status"
echo "e2e: window, typing, Enter and Alt+K work"
