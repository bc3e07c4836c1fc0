#!/usr/bin/env bash
# Builds the Windows installers of one version from the two built programs, into OUT:
#   zahlorin-VERSION-x64.msi, zahlorin-VERSION-x86.msi           Windows Installer (wixl)
#   zahlorin-VERSION-x64-setup.exe, zahlorin-VERSION-x86-setup.exe  German setup (makensis)
#   zahlorin-VERSION-x64-portable.zip, zahlorin-VERSION-x86-portable.zip  the program and
#                                                                 LIESMICH.txt
# Each carries the given zahlorin.exe unchanged.
# Usage: build-installers.sh OUT VERSION HOMEPAGE X64_EXE X86_EXE
set -euo pipefail
[ $# -eq 5 ] || { echo "usage: $0 OUT VERSION HOMEPAGE X64_EXE X86_EXE" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
out=$(realpath -m "$1") version=$2 homepage=$3
declare -A exes=([x64]=$(realpath "$4") [x86]=$(realpath "$5"))
icon=$(realpath "$here/../../../resources/zahlorin-windows.ico")
[[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "bad version $version" >&2; exit 2; }
# The address goes into the packages' tables and the setup's script as it is.
[[ "$homepage" =~ ^https?://[A-Za-z0-9./:_~%-]+$ ]] || { echo "bad home page $homepage" >&2; exit 2; }
for tool in wixl msibuild makensis zip python3; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (tools/deps.sh)" >&2; exit 2; }
done
mkdir -p "$out/stage"

# A GUID that follows from its text alone (UUID version 5): the same version and architecture
# give the same ProductCode at every build, a new version a new one.
guid() {
    python3 -c 'import sys, uuid
print("{%s}" % str(uuid.uuid5(uuid.UUID("6f1c2b0e-5d4a-4c37-9e21-7a9b3f0d8c55"), sys.argv[1])).upper())' "$1"
}

for arch in x64 x86; do
    exe=${exes[$arch]}
    stage=$out/stage/$arch
    mkdir -p "$stage"
    base=$out/zahlorin-$version-$arch

    # wixl takes its sources' paths relative to the folder it runs in.
    msi=$base.msi
    (
        cd "$stage"
        wixl -a "$arch" -D Arch="$arch" -D Version="$version" \
            -D ProductCode="$(guid "zahlorin $version $arch")" \
            -D Exe="$(realpath --relative-to=. "$exe")" -D Icon="$(realpath --relative-to=. "$icon")" \
            -D HomePage="$homepage" -o "$msi.tmp" "$here/zahlorin.wxs"
    )
    # What wixl leaves out: the database's code page (1252, for the German texts) and the
    # package's language (1031) in its summary; the package code follows from the contents.
    printf '\r\n\r\n1252\t_ForceCodepage\r\n' >"$stage/_ForceCodepage.idt"
    package=$(cat "$exe" "$here/zahlorin.wxs" | sha256sum | cut -d' ' -f1)
    msibuild "$msi.tmp" -i "$stage/_ForceCodepage.idt" \
        -s "Zahlorin $version ($arch)" "Team Zahlorin" "$( [ "$arch" = x64 ] && echo x64 || echo Intel);1031" \
        "$(guid "zahlorin $version $arch $package")"
    mv "$msi.tmp" "$msi"

    makensis -V2 -INPUTCHARSET UTF8 -DARCH="$arch" -DVERSION="$version" -DEXE="$exe" \
        -DICON="$icon" -DHOMEPAGE="$homepage" -DOUTFILE="$base-setup.exe" "$here/zahlorin.nsi" >/dev/null

    # The read-me in UTF-8 with a byte order mark and CRLF, as every Notepad reads it.
    windows="64-Bit-Windows"
    [ "$arch" = x86 ] && windows="32-Bit-Windows (läuft auch auf 64-Bit-Windows)"
    readme=$stage/LIESMICH.txt
    {
        printf '\xef\xbb\xbf'
        sed -e "s|@VERSION@|$version|g" -e "s|@ARCH@|$arch|g" -e "s|@WINDOWS@|$windows|g" \
            -e "s|@HOMEPAGE@|$homepage|g" -e 's/$/\r/' "$here/LIESMICH.txt"
    } >"$readme"
    touch -r "$exe" "$readme"
    cp -p "$exe" "$stage/zahlorin.exe"
    rm -f "$base-portable.zip"
    (cd "$stage" && zip -q -X "$base-portable.zip" zahlorin.exe LIESMICH.txt)
done
echo "installers of $version in $out"
