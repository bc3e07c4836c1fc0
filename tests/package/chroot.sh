#!/usr/bin/env bash
# The Debian package as Debian's builders make it, and as a fresh system installs it.
#
#   chroot.sh build SOURCE_DIR WORK_DIR
#       A Debian 12 chroot (debootstrap, variant buildd: the essential packages and
#       build-essential) gets the source tree's declared Build-Depends and nothing else, and
#       builds the package with dpkg-buildpackage as an unprivileged user. The package lands
#       in WORK_DIR/out.
#   chroot.sh installed SOURCE_DIR WORK_DIR
#       A fresh chroot from the same base installs WORK_DIR/out/zahlorin_*.deb with apt (only
#       its Depends come along), runs debian/tests (autopkgtest's format), then purges the
#       package and checks that nothing of it stays behind.
#
# The bootstrapped base is kept as WORK_DIR/bookworm-buildd.tar and the downloaded packages
# in WORK_DIR/debs, so later runs neither bootstrap nor download again. The mirror comes from
# this machine's apt sources (or ZAHLORIN_DEBIAN_MIRROR). Every mount lives in a mount
# namespace of this script's own and is also unmounted on the way out. Needs root and
# debootstrap; exits 77 (skipped) without them.
set -euo pipefail

mode=$1
source_dir=$(cd "$2" && pwd)
mkdir -p "$3"
work=$(cd "$3" && pwd)
suite=bookworm
base=$work/$suite-buildd.tar
debs=$work/debs

say() { echo "package chroot: $*"; }
fail() {
    echo "package chroot: $*" >&2
    exit 1
}

if [ "$(id -u)" != 0 ] || ! command -v debootstrap >/dev/null 2>&1; then
    say "skipped: needs root and debootstrap (./test.sh installs it)"
    exit 77
fi

# Alone in a mount namespace, so that no mount outlives the script even when it is killed.
if [ -z "${ZAHLORIN_CHROOT_UNSHARED:-}" ]; then
    exec env ZAHLORIN_CHROOT_UNSHARED=1 unshare --mount --propagation private -- "$0" "$@"
fi

# shellcheck source=tools/apt-sources.sh
. "$(dirname "$0")/../../tools/apt-sources.sh"

mirror=${ZAHLORIN_DEBIAN_MIRROR:-$(mirror_for $suite)}
[ -n "$mirror" ] || fail "no apt source for $suite main in /etc/apt (set ZAHLORIN_DEBIAN_MIRROR)"

# The chroot's own sources: the same mirrors this machine uses for the suite and its updates.
chroot_sources() {
    local s uri
    for s in $suite $suite-updates $suite-security; do
        uri=$(mirror_for "$s")
        if [ "$s" = $suite ]; then uri=$mirror; fi
        if [ -n "$uri" ]; then echo "deb $uri $s main"; fi
    done
}

mounted=()
cleanup() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" 2>/dev/null || true
    done
    mounted=()
    [ -n "${scratch:-}" ] || return 0
    # Never delete through a mount that would not go (the package cache is bound in).
    if grep -qF " $scratch/" /proc/self/mounts; then
        echo "package chroot: mounts remain under $scratch; left in place" >&2
    else
        rm -rf "$scratch"
    fi
}
scratch=
trap cleanup EXIT
trap 'exit 130' INT TERM

mount_at() { # MOUNT-ARGS... TARGET: mounts and remembers TARGET for the way out
    mount "$@" || fail "mount $* failed"
    mounted+=("${*: -1}")
}

mount_in() { # ROOT: what a build and an X server need in the chroot, nothing of the host's
    local root=$1
    mount_at -t proc proc "$root/proc"
    mount_at -t tmpfs -o mode=1777,size=256m tmpfs "$root/dev/shm"
    mkdir -p "$root/var/cache/apt/archives" "$debs/partial"
    mount_at --bind "$debs" "$root/var/cache/apt/archives"
}

in_root() { # ROOT COMMAND...: as root in the chroot, with a plain environment
    local root=$1
    shift
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}

as_user() { # ROOT USER COMMAND...: as an unprivileged user in the chroot
    local root=$1 user=$2
    shift 2
    chroot --userspec="$user:$user" "$root" /usr/bin/env -i PATH=/usr/bin:/bin \
        HOME="/home/$user" USER="$user" LOGNAME="$user" LC_ALL=C.UTF-8 "$@"
}

apt_in() { # ROOT ARGS...: apt-get in the chroot, quiet, without recommended packages
    local root=$1
    shift
    in_root "$root" apt-get -q -y -o APT::Install-Recommends=false \
        -o APT::Keep-Downloaded-Packages=true "$@"
}

make_base() {
    [ -f "$base" ] && return 0
    say "bootstrapping $suite from $mirror into $base (once; later runs reuse it)"
    local root=$scratch/bootstrap
    mkdir -p "$debs" "$root"
    debootstrap --variant=buildd --cache-dir="$debs" $suite "$root" "$mirror" \
        >"$work/debootstrap.log" 2>&1 || {
        tail -n 20 "$work/debootstrap.log" >&2
        fail "debootstrap failed (log: $work/debootstrap.log)"
    }
    chroot_sources >"$root/etc/apt/sources.list"
    rm -rf "$root"/var/cache/apt/archives/*.deb "$root"/var/lib/apt/lists/*_Packages
    tar -C "$root" -cf "$base.part" . && mv "$base.part" "$base"
    rm -rf "$root"
}

fresh_root() { # NAME: a new chroot from the base in $root, its mounts in place, lists current
    root=$scratch/$1
    mkdir -p "$root"
    tar -C "$root" -xf "$base"
    mount_in "$root"
    apt_in "$root" update >"$scratch/$1-update.log" 2>&1 || {
        cat "$scratch/$1-update.log" >&2
        fail "apt-get update failed in the chroot"
    }
}

# The tree as it is, without build folders: tracked files and new ones git does not ignore.
copy_tree() { # DEST
    local dest=$1
    mkdir -p "$dest"
    if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' file; do
                if [ -e "$file" ]; then cp --parents -- "$file" "$dest"; fi
            done)
    else
        tar -C "$source_dir" --exclude=./build --exclude='./build-*' --exclude=./.git -cf - . |
            tar -C "$dest" -xf -
    fi
}

build() {
    local log=$work/build.log
    fresh_root build
    copy_tree "$root/build/zahlorin"
    in_root "$root" useradd --create-home builder
    in_root "$root" chown -R builder:builder /build

    say "installing the declared build dependencies"
    apt_in "$root" build-dep ./build/zahlorin >"$work/build-deps.log" 2>&1 || {
        tail -n 30 "$work/build-deps.log" >&2
        fail "the build dependencies do not install (log: $work/build-deps.log)"
    }
    in_root "$root" dpkg-query -W -f="\${Package}\n" | sort >"$work/build-packages.txt"
    say "$(wc -l <"$work/build-packages.txt") packages in the build chroot"

    say "dpkg-buildpackage (log: $log)"
    as_user "$root" builder sh -c "cd /build/zahlorin && dpkg-checkbuilddeps &&
        DEB_BUILD_OPTIONS='parallel=$(nproc)' dpkg-buildpackage -us -uc -b" >"$log" 2>&1 || {
        tail -n 40 "$log" >&2
        fail "dpkg-buildpackage failed in the clean chroot (log: $log)"
    }
    rm -rf "$work/out"
    mkdir -p "$work/out"
    cp "$root"/build/zahlorin_*.deb "$root"/build/zahlorin_*.changes "$work/out/"
    say "built $(cd "$work/out" && echo zahlorin_*.deb)"
}

# Every path in the chroot but the kernel's, the temporary folders, the homes, and the
# caches, logs and package database that installing and removing rewrite by design.
snapshot() { # ROOT
    (cd "$1" && find . -xdev \( -path ./proc -o -path ./dev -o -path ./tmp -o -path ./var/tmp \
        -o -path ./home -o -path ./root -o -path ./run -o -path ./var/cache -o -path ./var/log \
        -o -path ./var/lib/apt -o -path ./var/lib/dpkg \) -prune -o -print | sort)
}

# The fields of each stanza of debian/tests/control that this runner reads: one line per
# test, "NAME|RESTRICTIONS", and the union of the Depends lines.
test_names() { # CONTROL
    awk 'function flush() {
            n = split(tests, t, /[ ,]+/)
            for (i = 1; i <= n; i++) if (t[i] != "") print t[i] "|" restrictions
            tests = restrictions = ""; field = ""
        }
        /^[ \t]*#/ { next }
        /^[ \t]*$/ { flush(); next }
        /^[ \t]/ { if (field == "tests") tests = tests " " $0
                   if (field == "restrictions") restrictions = restrictions " " $0; next }
        { field = tolower($1); sub(/:$/, "", field); $1 = ""
          if (field == "tests") tests = $0
          if (field == "restrictions") restrictions = $0 }
        END { flush() }' "$1"
}

test_depends() { # CONTROL: the packages the tests need, "@" (the package itself) left out
    awk '/^[ \t]*#/ { next }
        /^[^ \t]/ { field = tolower($1); sub(/:$/, "", field); $1 = "" }
        field == "depends" { print }' "$1" | tr ',' '\n' |
        sed -e 's/([^)]*)//g' -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' | grep -v -e '^@$' -e '^$'
}

installed() {
    local deb control status=0
    deb=$(find "$work/out" -maxdepth 1 -name 'zahlorin_*.deb' 2>/dev/null | sort | head -n 1)
    [ -n "$deb" ] || fail "no package in $work/out: run 'chroot.sh build' first"
    fresh_root test

    mkdir -p "$root/tmp/package"
    cp "$deb" "$root/tmp/package/"
    in_root "$root" dpkg-query -W -f="\${Package}\n" | sort >"$scratch/before.txt"
    apt_in "$root" install "./tmp/package/$(basename "$deb")" >"$work/install.log" 2>&1 || {
        tail -n 30 "$work/install.log" >&2
        fail "the package does not install with apt (log: $work/install.log)"
    }
    in_root "$root" dpkg-query -W -f="\${Package}\n" | sort >"$scratch/after.txt"
    say "apt installed the package and $(comm -13 "$scratch/before.txt" "$scratch/after.txt" |
        grep -cvx zahlorin) packages of its Depends"
    if in_root "$root" ldd /usr/bin/zahlorin | grep 'not found'; then
        echo "package chroot: libraries of /usr/bin/zahlorin are missing" >&2
        status=1
    fi

    control=$source_dir/debian/tests/control
    [ -f "$control" ] || fail "no $control"
    mapfile -t needs < <(test_depends "$control")
    if [ ${#needs[@]} -gt 0 ]; then
        say "test dependencies: ${needs[*]}"
        apt_in "$root" install "${needs[@]}" >"$work/test-deps.log" 2>&1 || {
            tail -n 30 "$work/test-deps.log" >&2
            fail "the test dependencies do not install (log: $work/test-deps.log)"
        }
    fi
    in_root "$root" useradd --create-home tester
    copy_tree "$root/tmp/source"
    chmod -R a+rX "$root/tmp/source"
    in_root "$root" dpkg-query -L zahlorin | sort >"$scratch/owned.txt"
    snapshot "$root" >"$scratch/installed.txt"
    grep -qx ./usr/bin/zahlorin "$scratch/installed.txt" ||
        fail "the file list of the chroot misses /usr/bin/zahlorin"

    local name restrictions tmp out rc
    while IFS='|' read -r name restrictions; do
        tmp=/tmp/autopkgtest/$name
        mkdir -p "$root$tmp/tmp" "$root$tmp/artifacts"
        chmod -R 1777 "$root/tmp/autopkgtest"
        local runner=(as_user "$root" tester)
        [[ " $restrictions " == *" needs-root "* ]] && runner=(in_root "$root")
        say "running debian/tests/$name"
        chmod +x "$root/tmp/source/debian/tests/$name"
        rc=0
        "${runner[@]}" sh -c "cd /tmp/source &&
            AUTOPKGTEST_TMP=$tmp/tmp AUTOPKGTEST_ARTIFACTS=$tmp/artifacts debian/tests/$name" \
            >"$work/test-$name.out" 2>"$work/test-$name.err" || rc=$?
        sed 's/^/  /' "$work/test-$name.out"
        out=$(cat "$work/test-$name.err")
        if [ "$rc" != 0 ]; then
            sed 's/^/  /' "$work/test-$name.err" >&2
            echo "package chroot: debian/tests/$name failed (exit status $rc)" >&2
            status=1
        elif [ -n "$out" ] && [[ " $restrictions " != *" allow-stderr "* ]]; then
            sed 's/^/  /' "$work/test-$name.err" >&2
            echo "package chroot: debian/tests/$name wrote to stderr" >&2
            status=1
        else
            say "debian/tests/$name passed"
        fi
    done < <(test_names "$control")

    # Removed and purged, the package leaves nothing: no file of its own, nothing made while
    # it ran or was removed, no entry in the package database.
    apt_in "$root" purge zahlorin >"$work/purge.log" 2>&1 || {
        tail -n 30 "$work/purge.log" >&2
        fail "apt-get purge zahlorin failed (log: $work/purge.log)"
    }
    if in_root "$root" dpkg-query -W -f="\${db:Status-Abbrev}" zahlorin 2>/dev/null | grep -q .; then
        echo "package chroot: the package database still knows zahlorin after the purge" >&2
        status=1
    fi
    snapshot "$root" >"$scratch/purged.txt"
    local added gone foreign
    added=$(comm -13 "$scratch/installed.txt" "$scratch/purged.txt")
    gone=$(comm -23 "$scratch/installed.txt" "$scratch/purged.txt" | sed 's/^\.//')
    foreign=$(comm -23 <(echo "$gone" | sort) "$scratch/owned.txt" | grep . || true)
    # Its files are gone; its folders only stay where another package owns them too.
    leftover=$(while read -r path; do
        if [ "$path" = /. ]; then
            continue
        elif [ -f "$root$path" ] || [ -L "$root$path" ]; then
            echo "$path"
        elif [ -d "$root$path" ] && ! in_root "$root" dpkg-query -S "$path" >/dev/null 2>&1; then
            echo "$path/"
        fi
    done <"$scratch/owned.txt")
    if [ -n "$added" ]; then
        echo "package chroot: after the purge these paths are new:" >&2
        echo "$added" >&2
        status=1
    fi
    if [ -n "$leftover" ]; then
        echo "package chroot: after the purge these files of the package are still there:" >&2
        echo "$leftover" >&2
        status=1
    fi
    if [ -n "$foreign" ]; then
        echo "package chroot: the purge removed paths the package did not own:" >&2
        echo "$foreign" >&2
        status=1
    fi
    [ "$status" = 0 ] && say "installed, tested, purged: nothing of the package is left"
    return "$status"
}

scratch=$(mktemp -d "$work/run.XXXXXX")
make_base
case $mode in
build) build ;;
installed) installed ;;
*) fail "usage: chroot.sh build|installed SOURCE_DIR WORK_DIR" ;;
esac
