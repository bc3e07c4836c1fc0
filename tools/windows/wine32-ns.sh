#!/usr/bin/env bash
# Runs a command in an i386 root, in namespaces of its own: a user namespace (the host's users
# 0-65535 mapped onto themselves), a mount namespace and a PID namespace. The user namespace
# gets a binfmt_misc instance of its own (Linux 6.7 and later) that hands every i386 program
# to QEMU's user-mode emulator, so that i386 programs run inside only: the machine's own
# binfmt_misc is never touched. When the command ends, every process still inside ends too.
# The root sees the host's /dev and /sys, a /proc of its own, an empty /tmp and /dev/shm, the
# X server's sockets when DISPLAY is set (XAUTHORITY is copied in), and each --bind folder at
# its own path (made when missing; never /). The command runs with a plain environment plus
# the WINE* and ZAHLORIN_* variables, DISPLAY and XAUTHORITY; its exit status is this
# script's. A TERM, INT or HUP to this script ends the command and everything inside.
# Usage: wine32-ns.sh [--bind DIR]... ROOT QEMU COMMAND [ARG...]
#   ROOT  the i386 root (wine32-setup.sh makes one)   QEMU  a static qemu-i386
# Needs root on the host; exits 77 where the kernel gives no binfmt_misc of its own.
set -euo pipefail

stage=${ZAHLORIN_WINE32_NS:-}
if [ -z "$stage" ]; then
    [ "$(id -u)" = 0 ] || { echo "wine32-ns: needs root (to map the users of the root)" >&2; exit 77; }
    # unshare makes the namespaces and this shell maps the users (unshare alone maps only one,
    # and dpkg in the root hands files to several), then tells the namespace's first process,
    # which starts again, mapped and with its capabilities there. A FIFO open for reading and
    # writing here never blocks either side.
    sync=$(mktemp -d "${TMPDIR:-/tmp}/wine32-ns.XXXXXX")
    trap 'rm -rf "$sync"' EXIT
    mkfifo "$sync/mapped"
    exec 8<>"$sync/mapped"
    env ZAHLORIN_WINE32_NS="wait:$sync" unshare --user --mount --pid --fork \
        --propagation private --kill-child -- "$0" "$@" 8>&- &
    child=$!
    # A stop ends unshare, and with it (--kill-child) the namespace and all inside.
    trap 'kill -KILL "$child" 2>/dev/null; exit 143' TERM INT HUP
    outer=$(readlink /proc/self/ns/user)
    while kill -0 "$child" 2>/dev/null &&
        [ "$(readlink "/proc/$child/ns/user" 2>/dev/null)" = "$outer" ]; do
        sleep 0.01
    done
    if kill -0 "$child" 2>/dev/null; then
        echo '0 0 65536' >"/proc/$child/uid_map"
        echo '0 0 65536' >"/proc/$child/gid_map"
        echo mapped >&8
    fi
    status=0
    wait "$child" || status=$?
    exit "$status"
fi
if [ "${stage%%:*}" = wait ]; then
    read -r _ <"${stage#wait:}/mapped"
    # Gaining the capabilities clears unshare's --kill-child: asked for again.
    exec env ZAHLORIN_WINE32_NS=inside setpriv --pdeathsig KILL "$0" "$@"
fi

binds=()
while [ "${1:-}" = --bind ]; do
    binds+=("$(realpath -m "$2")")
    shift 2
done
[ $# -ge 3 ] || { echo "usage: $0 [--bind DIR]... ROOT QEMU COMMAND [ARG...]" >&2; exit 2; }
root=$(realpath "$1")
qemu=$(realpath "$2")
shift 2

# This PID namespace's own /proc, and in it this user namespace's own binfmt_misc. The F flag
# opens the emulator now, so that it is found from inside the root as well; P keeps argv[0].
mount -t proc proc /proc
if ! mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc 2>/dev/null; then
    echo "skipped: no user namespace with a binfmt_misc of its own here (Linux 6.7 and later" \
        "give one; kernel $(uname -r))"
    exit 77
fi
magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
echo ":zahlorin-i386:M::$magic:$mask:$qemu:FP" >/proc/sys/fs/binfmt_misc/register

mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
mount --rbind -o ro /sys "$root/sys" 2>/dev/null || mount --rbind /sys "$root/sys"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
for dir in "${binds[@]}"; do
    [ "$dir" != / ] || continue
    mkdir -p "$dir" "$root$dir"
    mount --bind "$dir" "$root$dir"
done

environment=(PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin HOME=/root LC_ALL=C.UTF-8)
while IFS= read -r name; do
    environment+=("$name=${!name}")
done < <(compgen -e | grep -E '^(WINE|ZAHLORIN_)' | grep -vx ZAHLORIN_WINE32_NS || true)
if [ -n "${DISPLAY:-}" ]; then
    environment+=("DISPLAY=$DISPLAY")
    mkdir -p "$root/tmp/.X11-unix"
    if [ -d /tmp/.X11-unix ]; then mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"; fi
    if [ -n "${XAUTHORITY:-}" ] && [ -f "$XAUTHORITY" ]; then
        cp "$XAUTHORITY" "$root/tmp/Xauthority"
        environment+=(XAUTHORITY=/tmp/Xauthority)
    fi
fi

# This shell stays the namespace's first process: it passes a stop on to the command, and
# when it leaves, the kernel ends whatever the command left running.
command=
trap '[ -z "$command" ] || kill -TERM "$command" 2>/dev/null; exit 143' TERM INT HUP
chroot "$root" /usr/bin/env -i "${environment[@]}" "$@" &
command=$!
status=0
wait "$command" || status=$?
exit "$status"
