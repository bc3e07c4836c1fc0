#!/usr/bin/env bash
# What a blind child hears: the running program in Xvfb with the real screen reader (Debian
# orca), speaking German through a Speech Dispatcher of this test's own (speech-dispatcher,
# speech-dispatcher-espeak-ng; espeak-ng's sound goes to libao's null driver), on a D-Bus
# session and an AT-SPI bus of its own. orca_probe.py types the keys and reads what Orca
# speaks from its debug log. Every process started here is ended by its id on the way out,
# and the whole run is bounded in time.
# Usage: orca_e2e.sh PROGRAM
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${ZAHLORIN_ORCA_IN_XVFB:-}" ]; then
    exec timeout -k 10 "${ZAHLORIN_ORCA_TIMEOUT:-840}" "$here/../with-xvfb.sh" \
        env ZAHLORIN_ORCA_IN_XVFB=1 "$0" "$@"
fi

launcher=/usr/libexec/at-spi-bus-launcher
for need in "$launcher" /usr/bin/orca /usr/bin/speech-dispatcher \
    /usr/lib/speech-dispatcher-modules/sd_espeak-ng /usr/bin/localedef; do
    [ -x "$need" ] || { echo "orca: $need is missing (see tools/deps.sh)" >&2; exit 1; }
done

state=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        # The launcher's own bus daemon and Speech Dispatcher's module are their children.
        pkill -TERM -P "$pid" 2>/dev/null || true
        kill -TERM "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    # ZAHLORIN_ORCA_KEEP=DIR keeps Orca's and Speech Dispatcher's logs for a look.
    if [ -n "${ZAHLORIN_ORCA_KEEP:-}" ]; then
        if mkdir -p "$ZAHLORIN_ORCA_KEEP"; then
            cp -r "$state/orca" "$state/speechd-log" "$ZAHLORIN_ORCA_KEEP/" 2>/dev/null || true
        fi
    fi
    rm -rf "$state"
}
trap cleanup EXIT

# Everything Orca, Speech Dispatcher and libao read or write lies in the test's folder.
export HOME=$state/home XDG_RUNTIME_DIR=$state/run XDG_CONFIG_HOME=$state/home/.config \
    XDG_DATA_HOME=$state/home/.local/share XDG_CACHE_HOME=$state/home/.cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" \
    "$XDG_RUNTIME_DIR/speech-dispatcher" "$state/speechd/modules" "$state/orca" \
    "$state/speechd-log"
chmod 700 "$XDG_RUNTIME_DIR"
echo "default_driver=null" >"$HOME/.libao"

# German, as a German child hears it; the locale is built here unless the system has it.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    mkdir -p "$state/locale"
    localedef -i de_DE -f UTF-8 "$state/locale/de_DE.UTF-8" 2>/dev/null ||
        [ -d "$state/locale/de_DE.UTF-8" ] ||
        { echo "orca: cannot build the de_DE.UTF-8 locale (Debian locales)" >&2; exit 1; }
    export LOCPATH=$state/locale
fi
unset LC_ALL LC_MESSAGES LANGUAGE

dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
    3>"$state/address" 4>"$state/pid"
pids+=("$(cat "$state/pid")")
DBUS_SESSION_BUS_ADDRESS=$(cat "$state/address")
export DBUS_SESSION_BUS_ADDRESS

"$launcher" --launch-immediately &
pids+=($!)

cat >"$state/speechd/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "de"
CONF
: >"$state/speechd/modules/espeak-ng.conf"
socket=$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock
export SPEECHD_ADDRESS=unix_socket:$socket
speech-dispatcher -s -t 0 -C "$state/speechd" -S "$socket" -P "$state/speechd.pid" \
    -L "$state/speechd-log" -l 1 >"$state/speechd-log/stdout" 2>&1 &
pids+=($!)
for _ in $(seq 1 300); do
    [ -S "$socket" ] && break
    sleep 0.1
done
[ -S "$socket" ] || { echo "orca: Speech Dispatcher did not open $socket" >&2; exit 1; }

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb GTK_A11Y=atspi
unset NO_AT_BRIDGE

LANG=de_DE.UTF-8 /usr/bin/python3 "$here/orca_probe.py" "$program" "$state/orca" "$here/orca_run.py"
