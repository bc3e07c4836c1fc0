#!/usr/bin/env bash
# What a screen reader finds in the running program: in Xvfb, with a D-Bus session bus and
# an AT-SPI bus of this test's own (Debian dbus-daemon, at-spi2-core), read with libatspi
# (python3-gi, gir1.2-atspi-2.0) by a11y_probe.py. Every daemon started here is ended on the
# way out, and the whole run is bounded in time.
# Usage: a11y_e2e.sh PROGRAM
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${ZAHLORIN_A11Y_IN_XVFB:-}" ]; then
    exec timeout -k 10 400 "$here/../with-xvfb.sh" env ZAHLORIN_A11Y_IN_XVFB=1 "$0" "$@"
fi

launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "a11y: $launcher is missing (Debian at-spi2-core)" >&2; exit 1; }

state=$(mktemp -d)
bus_pid=
launcher_pid=
cleanup() {
    # The launcher's own bus daemon (and the registry on it) go with their parent's children.
    if [ -n "$launcher_pid" ]; then
        pkill -TERM -P "$launcher_pid" 2>/dev/null || true
        kill "$launcher_pid" 2>/dev/null || true
    fi
    if [ -n "$bus_pid" ]; then
        kill "$bus_pid" 2>/dev/null || true
    fi
    rm -rf "$state"
}
trap cleanup EXIT

dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
    3>"$state/address" 4>"$state/pid"
bus_pid=$(cat "$state/pid")
DBUS_SESSION_BUS_ADDRESS=$(cat "$state/address")
export DBUS_SESSION_BUS_ADDRESS

"$launcher" --launch-immediately &
launcher_pid=$!

# Qt offers its accessibility tree without a screen reader having asked for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
unset NO_AT_BRIDGE

/usr/bin/python3 "$here/a11y_probe.py" "$program"
