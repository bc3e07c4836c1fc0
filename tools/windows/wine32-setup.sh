#!/usr/bin/env bash
# Makes, once, what runs 32-bit Windows programs on this 64-bit-only machine: Debian's i386
# Wine in a Debian 12 i386 root (debootstrap, variant minbase, from the mirror of the
# machine's own apt sources) and QEMU's i386 user-mode emulator (8 or newer: bookworm's 7.2
# is too slow for Wine), which wine32-ns.sh hands the root's programs to. The emulator is
# Debian's qemu-user from bookworm-backports, fetched with apt-get download through an apt
# set-up of DIR's own (sources list, lists and cache, signed by Debian's archive keyring) and
# unpacked into DIR: the machine's apt set-up is left as it is. A second run finds DIR/ready
# and returns at once. About 0.9 GB of disk; the first run takes about five minutes.
# Usage: tools/windows/wine32-setup.sh [DIR]   (DIR: build/win32/wine32 by default)
# Exits 0 when DIR is ready, 77 with one line saying why when this machine cannot run it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dir=$(realpath -m "${1:-$here/../../build/win32/wine32}")
suite=bookworm
packages=wine,wine32,fonts-liberation2

skip() {
    echo "skipped: $*"
    exit 77
}
[ "$(id -u)" = 0 ] || skip "the i386 Wine set-up needs root (debootstrap, namespaces)"
command -v debootstrap >/dev/null || skip "debootstrap is missing (tools/deps.sh lists it)"
# A user namespace with a binfmt_misc of its own, which only Linux 6.7 and later give; asked
# every time, as a made set-up is no use without it.
probe=$(mktemp -d "${TMPDIR:-/tmp}/wine32-probe.XXXXXX")
if ! error=$(unshare --user --map-root-user --mount -- mount -t binfmt_misc binfmt_misc \
    "$probe" 2>&1); then
    rmdir "$probe"
    skip "no user namespace with a binfmt_misc of its own here (Linux 6.7 and later give one;" \
        "kernel $(uname -r): $(echo "${error:-failed}" | head -n 1))"
fi
rmdir "$probe"
[ -f "$dir/ready" ] && exit 0

mkdir -p "$dir"
exec 9>"$dir/setup.lock"
flock -x 9
[ -f "$dir/ready" ] && exit 0
say() { echo "wine32-setup: $*"; }
fail() {
    echo "wine32-setup: $*" >&2
    exit 1
}
started=$(date +%s)

# shellcheck source=tools/apt-sources.sh
. "$(dirname "$0")/../apt-sources.sh"
mirror=${ZAHLORIN_DEBIAN_MIRROR:-$(mirror_for $suite)}
[ -n "$mirror" ] || fail "no apt source for $suite main in /etc/apt (set ZAHLORIN_DEBIAN_MIRROR)"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
[ -f "$keyring" ] || fail "Debian's archive keyring is missing: apt-get install debian-archive-keyring"

# The emulator: qemu-user from bookworm-backports, whose qemu-i386 is linked statically.
qemu=$dir/qemu/usr/bin/qemu-i386
if [ ! -x "$qemu" ]; then
    say "fetching qemu-user from $suite-backports"
    apt_dir=$dir/apt
    rm -rf "$apt_dir" "$dir/qemu"
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    echo "deb [signed-by=$keyring] $mirror $suite-backports main" >"$apt_dir/sources.list"
    apt_options=(-o Dir::Etc::sourcelist="$apt_dir/sources.list"
        -o Dir::Etc::sourceparts="$apt_dir/sources.list.d"
        -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
        -o APT::Sandbox::User=root -o Acquire::Languages=none)
    apt-get "${apt_options[@]}" -qq update
    (cd "$apt_dir" && apt-get "${apt_options[@]}" -qq download "qemu-user/$suite-backports" >/dev/null)
    deb=$(find "$apt_dir" -maxdepth 1 -name 'qemu-user_*.deb' | head -n 1)
    [ -n "$deb" ] || fail "apt-get download qemu-user/$suite-backports gave no package"
    # Its i386 emulator alone, of the package's thirty-odd.
    mkdir -p "$dir/qemu.part"
    dpkg-deb --fsys-tarfile "$deb" | tar -x -C "$dir/qemu.part" ./usr/bin/qemu-i386
    rm -rf "$apt_dir"
    [ -x "$dir/qemu.part/usr/bin/qemu-i386" ] || fail "$(basename "$deb") has no usr/bin/qemu-i386"
    mv "$dir/qemu.part" "$dir/qemu"
fi
version=$("$qemu" --version | sed -n 's/^qemu-i386 version \([0-9]*\)\..*/\1/p')
if [ -z "$version" ] || [ "$version" -lt 8 ]; then
    fail "$qemu is not QEMU 8 or newer: $("$qemu" --version | head -n 1)"
fi
if LC_ALL=C readelf -l "$qemu" | grep -q 'Requesting program interpreter'; then
    fail "$qemu is linked dynamically; inside the i386 root it would find no loader"
fi

# The root: debootstrap's first stage here (downloads and unpacks), its second stage (the
# packages' installation, i386 programs all) inside the namespaces, under the emulator.
root=$dir/root
if [ ! -x "$root/usr/bin/wine" ]; then
    rm -rf "$root" "$dir/root.part"
    say "bootstrapping i386 $suite with $packages from $mirror (log: $dir/debootstrap.log)"
    debootstrap --arch=i386 --variant=minbase --foreign --include="$packages" \
        --keyring="$keyring" "$suite" "$dir/root.part" "$mirror" >"$dir/debootstrap.log" 2>&1 || {
        tail -n 20 "$dir/debootstrap.log" >&2
        fail "debootstrap's first stage failed (log: $dir/debootstrap.log)"
    }
    say "installing the packages in the root, under the emulator"
    # container=lxc: debootstrap then uses the device nodes it finds (a user namespace may
    # make none) instead of testing the root with a new one.
    "$here/wine32-ns.sh" "$dir/root.part" "$qemu" /usr/bin/env container=lxc \
        /debootstrap/debootstrap --second-stage \
        >>"$dir/debootstrap.log" 2>&1 || {
        tail -n 20 "$dir/debootstrap.log" >&2
        fail "debootstrap's second stage failed (log: $dir/debootstrap.log)"
    }
    for s in $suite $suite-updates $suite-security; do
        uri=$(mirror_for "$s")
        if [ "$s" = $suite ]; then uri=$mirror; fi
        if [ -n "$uri" ]; then echo "deb $uri $s main"; fi
    done >"$dir/root.part/etc/apt/sources.list"
    rm -rf "$dir/root.part"/var/cache/apt/archives/*.deb
    mv "$dir/root.part" "$root"
fi
wine_version=$("$here/wine32-ns.sh" "$root" "$qemu" wine --version) ||
    fail "wine --version does not run in the i386 root"
say "ready: $wine_version on $("$qemu" --version | head -n 1) in $(($(date +%s) - started)) s"
echo "$wine_version" >"$dir/ready"
