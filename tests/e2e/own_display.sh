#!/usr/bin/env bash
# tests/with-xvfb.sh, the X server every end-to-end test runs on: servers started at the same
# moment get different displays, each answers only its own cookie, the command's exit status
# comes back, and the server is gone afterwards. Clients that come and go never find the
# server resetting (which turns away whoever connects meanwhile).
# Usage: own_display.sh
set -euo pipefail
helper=$(cd "$(dirname "$0")/.." && pwd)/with-xvfb.sh
state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT

fail() {
    echo "own display: $*" >&2
    exit 1
}

# Each run writes its display, whether a client with and one without the cookie got in, and
# its server's authority file (a path of that run's own, on the server's command line). It
# waits until every run has its server, so that all of them run at once, and then exits with
# its own number.
# shellcheck disable=SC2016 # the sh -c that runs it expands it
probe='echo "$DISPLAY $(xprop -root >/dev/null 2>&1 && echo in || echo out)" \
    "$(XAUTHORITY=/dev/null xprop -root >/dev/null 2>&1 && echo in || echo out)" \
    "$(dirname "$XAUTHORITY")/server-auth" >"$1.part"
    mv "$1.part" "$1"
    for _ in $(seq 300); do
        [ "$(ls "$(dirname "$1")" | grep -c "^[0-9]*$")" -ge "$3" ] && break
        sleep 0.1
    done
    exit "$2"'
runs=6
pids=()
for i in $(seq "$runs"); do
    "$helper" sh -c "$probe" probe "$state/$i" "$((10 + i))" "$runs" &
    pids+=($!)
done
for i in $(seq "$runs"); do
    status=0
    wait "${pids[i - 1]}" || status=$?
    [ "$status" = $((10 + i)) ] || fail "run $i ended with $status, not its command's $((10 + i))"
    read -r display with without auth <"$state/$i" || fail "run $i wrote nothing"
    [ "$with" = in ] || fail "run $i: a client with the cookie could not open $display"
    [ "$without" = out ] || fail "run $i: a client without the cookie opened $display"
    pgrep -f -- "-auth $auth\$" >/dev/null && fail "run $i: its server still runs"
    echo "$display" >>"$state/displays"
done
[ "$(sort -u "$state/displays" | wc -l)" = "$runs" ] ||
    fail "servers started together shared a display: $(sort "$state/displays" | paste -sd' ')"

# Two clients connecting and leaving in turn: each time the last one leaves, a server that
# resets would turn the other away for a moment.
# shellcheck disable=SC2016 # the sh -c that runs it expands it
churn='refused=0
    for _ in $(seq 60); do xprop -root >/dev/null 2>&1 || refused=$((refused + 1)); done
    echo "$refused"'
refused=$("$helper" sh -c "($churn) & ($churn); wait" | paste -sd' ')
[ "$refused" = "0 0" ] || fail "clients coming and going were turned away (refused: $refused)"

echo "own display: $runs servers started together, on $(sort -V "$state/displays" | paste -sd' '); clients coming and going all got in"
