#!/usr/bin/env bash
# Builds the Debian package from a copy of the source tree in a scratch folder (so that
# neither debian/ nor the folder above the tree gets build files), then checks the package's
# file list, lintian's verdict (no error, no warning) and the installed desktop files.
# Usage: package_test.sh SOURCE_DIR. Exits 77 (skipped) where the Debian tooling is missing.
set -euo pipefail
source_dir=$(cd "$1" && pwd)

for tool in dpkg-buildpackage dh lintian desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "package test skipped: $tool is missing (./test.sh installs the Debian tooling)"
        exit 77
    fi
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/src"
# The tree as it is, without build folders: tracked files and new ones git does not ignore.
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do
            [ -e "$file" ] && cp --parents -- "$file" "$scratch/src"
        done) || true
else
    tar -C "$source_dir" --exclude=./build --exclude='./build-*' --exclude=./.git -cf - . |
        tar -C "$scratch/src" -xf -
fi

DEB_BUILD_OPTIONS="parallel=$(nproc) nocheck noautodbgsym"
export DEB_BUILD_OPTIONS
(cd "$scratch/src" && dpkg-buildpackage -us -uc -b >"$scratch/build.log" 2>&1) || {
    tail -n 40 "$scratch/build.log" >&2
    echo "package test: dpkg-buildpackage failed" >&2
    exit 1
}

deb=$(ls "$scratch"/zahlorin_*.deb)
echo "built $(basename "$deb")"
status=0

expected="./usr/bin/zahlorin
./usr/share/applications/org.example.zahlorin.desktop
./usr/share/doc/zahlorin/changelog.gz
./usr/share/doc/zahlorin/copyright
./usr/share/icons/hicolor/128x128/apps/org.example.zahlorin.png
./usr/share/icons/hicolor/256x256/apps/org.example.zahlorin.png
./usr/share/icons/hicolor/32x32/apps/org.example.zahlorin.png
./usr/share/icons/hicolor/48x48/apps/org.example.zahlorin.png
./usr/share/icons/hicolor/64x64/apps/org.example.zahlorin.png
./usr/share/icons/hicolor/scalable/apps/org.example.zahlorin.svg
./usr/share/lintian/overrides/zahlorin
./usr/share/man/man6/zahlorin.6.gz
./usr/share/metainfo/org.example.zahlorin.metainfo.xml"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
if [ "$files" != "$expected" ]; then
    echo "package test: the package's files differ from the expected list:" >&2
    diff <(echo "$expected") <(echo "$files") >&2 || true
    status=1
fi

# Each PNG icon is as large as the folder it lies in says.
root="$scratch/root"
dpkg-deb -x "$deb" "$root"
for size in 48 64 128 256; do
    header=$(od -An -tu1 -j16 -N8 "$root/usr/share/icons/hicolor/${size}x$size/apps/org.example.zahlorin.png" | tr -s ' ')
    want=" 0 0 $((size >> 8)) $((size & 255)) 0 0 $((size >> 8)) $((size & 255))"
    [ "$header" = "$want" ] || { echo "package test: the ${size}px icon is not ${size} x ${size}" >&2; status=1; }
done

desktop-file-validate "$root/usr/share/applications/org.example.zahlorin.desktop" || status=1
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.zahlorin.metainfo.xml" ||
    status=1

# Overridden tags (debian/*.lintian-overrides) say why; everything else must be info or less.
lintian_status=0
lintian --fail-on error,warning --tag-display-limit 0 "$scratch"/zahlorin_*.changes \
    >"$scratch/lintian.log" 2>&1 || lintian_status=$?
grep -v 'running with root privileges' "$scratch/lintian.log" || true
if [ "$lintian_status" != 0 ] || grep -qE '^[EW]: ' "$scratch/lintian.log"; then
    echo "package test: lintian reports errors or warnings (exit status $lintian_status)" >&2
    status=1
fi

[ "$status" = 0 ] && echo "package test: file list, icons, desktop files and lintian are fine"
exit "$status"
