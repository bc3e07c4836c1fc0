#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb, 1024 x 768 in 24-bit colour, or the size
# ZAHLORIN_XVFB_SIZE gives as WIDTHxHEIGHT, for windows at a high DPI) and ends the server
# afterwards; the exit status is the command's. The server picks a free display number
# itself (-displayfd) and reports it once it accepts connections, so servers started at the
# same moment never reach for the same number, as a guess from the lock files in /tmp can.
# Only clients with this run's cookie may connect, and nothing listens on TCP.
# Usage: with-xvfb.sh COMMAND [ARG...]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 COMMAND [ARG...]" >&2; exit 2; }
for tool in Xvfb xauth mcookie; do
    command -v "$tool" >/dev/null ||
        { echo "with-xvfb: $tool is missing (Debian xvfb, xauth, util-linux)" >&2; exit 2; }
done

state=$(mktemp -d "${TMPDIR:-/tmp}/with-xvfb.XXXXXX")
server=
# shellcheck disable=SC2317 # run by the EXIT trap
cleanup() {
    if [ -n "$server" ]; then
        kill -TERM "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$state"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

# The server takes every cookie of its authority file, whatever display an entry names, so
# its file holds the cookie under a stand-in name; the clients' file gets the real number.
cookie=$(mcookie)
: >"$state/server-auth"
: >"$state/Xauthority"
xauth -q -f "$state/server-auth" add :0 . "$cookie"
size=${ZAHLORIN_XVFB_SIZE:-1024x768}
[[ $size =~ ^[0-9]{3,4}x[0-9]{3,4}$ ]] || { echo "with-xvfb: ZAHLORIN_XVFB_SIZE is WIDTHxHEIGHT" >&2; exit 2; }
mkfifo "$state/display"
# -noreset: a server resets whenever its last client leaves, and a client that connects
# meanwhile is turned away (the program, say, right after the AT-SPI bus launcher has set its
# root-window property and gone).
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset -auth "$state/server-auth" \
    3>"$state/display" </dev/null >"$state/Xvfb.log" 2>&1 &
server=$!
number=
read -r -t 60 number <"$state/display" || true
if ! [[ "$number" =~ ^[0-9]+$ ]]; then
    echo "with-xvfb: Xvfb did not report a display number; its log:" >&2
    sed 's/^/  /' "$state/Xvfb.log" >&2
    exit 1
fi

export XAUTHORITY=$state/Xauthority DISPLAY=:$number
xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
status=0
"$@" || status=$?
exit "$status"
