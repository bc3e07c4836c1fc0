#!/usr/bin/env bash
# Runs a 32-bit Windows program under Debian's i386 Wine, in the i386 root that
# wine32-setup.sh makes once (build/win32/wine32, or ZAHLORIN_WINE32_DIR) and under QEMU's
# emulator (wine32-ns.sh), and exits with the program's status. Like tests/windows/wine-run.sh
# it runs in a Wine prefix of its own, made on first use: a quiet log, no Mono or Gecko
# installer, no crash dialog, the design's fonts mapped to the Liberation fonts, and web
# addresses handed to a script that appends them to PREFIX/browser.log.
# Usage: wine32-run.sh [--display] [--bind DIR]... PREFIX PROGRAM [ARG...]
#   --display  runs on an X server of its own (tests/with-xvfb.sh, on the host); without it
#              windows go to Wine's null graphics driver. A prefix keeps the kind it was made for.
#   --bind DIR makes the host's folder DIR seen inside too.
# PROGRAM is a path on the host or the name of one of Wine's own programs (msiexec, regedit).
# Inside, the host's files are seen only where the run needs them, each at its own path: the
# folder of PREFIX, of PROGRAM, the working folder, each --bind DIR, and for each ARG that is
# an absolute path its folder (the file's, or its own when it is one; never /). The program
# sees a plain environment with the WINE* and ZAHLORIN_* variables. Runs on one prefix take
# turns (one Wine server each). When the run is stopped, every process of it ends (the PID
# namespace's). Exits 77 with one line saying why when this machine cannot run 32-bit
# programs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
display=false
binds=()
while [ $# -gt 0 ]; do
    case $1 in
    --display) display=true ;;
    --bind) binds+=(--bind "$2") && shift ;;
    *) break ;;
    esac
    shift
done
[ $# -ge 2 ] || { echo "usage: $0 [--display] [--bind DIR]... PREFIX PROGRAM [ARG...]" >&2; exit 2; }
prefix=$(realpath -m "$1")
program=$2
shift 2
setup=$(realpath -m "${ZAHLORIN_WINE32_DIR:-$here/../../build/win32/wine32}")
status=0
"$here/wine32-setup.sh" "$setup" || status=$?
[ "$status" = 0 ] || exit "$status"

# The prefix is made by the tests' own script, run inside.
make_prefix=$(realpath "$here/../../tests/windows/wine-prefix.sh")
binds+=(--bind "$(dirname "$prefix")" --bind "$PWD" --bind "$(dirname "$make_prefix")")
# A program named by a path is seen at that path; one named bare (msiexec, regedit) is Wine's.
case $program in
*/*)
    program=$(realpath -m "$program")
    binds+=(--bind "$(dirname "$program")")
    ;;
esac
for arg in "$@"; do
    case $arg in
    /proc | /proc/* | /sys | /sys/* | /dev | /dev/*) continue ;;
    /*) ;;
    *) continue ;;
    esac
    if [ -d "$arg" ]; then
        binds+=(--bind "$arg")
    elif [ -d "$(dirname "$arg")" ]; then
        binds+=(--bind "$(dirname "$arg")")
    fi
done
# A command in the i386 root, in the working folder.
# shellcheck disable=SC2016 # the shell in the root expands these
inside=("$here/wine32-ns.sh" "${binds[@]}" "$setup/root" "$setup/qemu/usr/bin/qemu-i386"
    /bin/sh -c 'cd "$0" 2>/dev/null || cd /; exec "$@"' "$PWD")

export WINEPREFIX=$prefix WINEDEBUG=-all WINEARCH=win32
# The caller may switch more of Wine's programs off (an installer test: winemenubuilder).
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml="}
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock -x 9
if [ ! -f "$prefix/zahlorin-ready" ]; then
    rm -rf "$prefix"
    # Made in the root by its own Wine, which the script waits for to save the prefix.
    "${inside[@]}" /bin/sh "$make_prefix" "$prefix" "$display"
    touch "$prefix/zahlorin-ready"
fi

# The program, then the wait for its Wine server to save the registry: when the run ends, so
# does every process of its PID namespace, the server too.
# shellcheck disable=SC2016 # the shell in the root expands these
run=(/bin/sh -c 'wine "$@"; status=$?; wineserver -w; exit $status' wine "$program" "$@")
if $display; then
    # The X server runs on the host; the namespace sees its socket and its cookie.
    exec "$here/../../tests/with-xvfb.sh" "${inside[@]}" "${run[@]}"
fi
unset DISPLAY
exec "${inside[@]}" "${run[@]}"
