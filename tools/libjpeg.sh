#!/usr/bin/env bash
# Builds libjpeg-turbo for another target (Windows with mingw-w64, WebAssembly with emscripten),
# static, from Debian's own source package, with the CMake toolchain file TOOLCHAIN_FILE and
# any further CMAKE_ARG, and installs it into PREFIX (lib/libjpeg.a and the four public
# headers). The source comes once into
# WORK/source through apt-get source with a sources list of its own in WORK: apt checks the
# Release signatures with the keyrings the machine's sources name, and the machine's own apt
# set-up (sources, lists, cache) is left as it is. A second run finds PREFIX complete and
# returns at once.
# Usage: tools/libjpeg.sh TOOLCHAIN_FILE PREFIX WORK [CMAKE_ARG...]
set -euo pipefail
toolchain=$(realpath "$1")
prefix=$(realpath -m "$2")
work=$(realpath -m "$3")
shift 3
stamp=$prefix/libjpeg.stamp
[ -f "$stamp" ] && exit 0

# deb-src lines of the machine's Debian sources: every entry whose suite is this release's
# codename or one of its updates (bookworm, bookworm-updates, bookworm-security).
write_sources() { # output
    python3 - "$1" <<'PY'
import glob, re, sys
codename = dict(l.rstrip("\n").split("=", 1) for l in open("/etc/os-release") if "=" in l)
codename = codename.get("VERSION_CODENAME", "").strip('"')
if not codename:
    sys.exit("no VERSION_CODENAME in /etc/os-release")
ours = lambda suite: suite == codename or suite.startswith(codename + "-")
lines = []
def one_line(path):
    for line in open(path):
        m = re.match(r"\s*deb\s+(\[[^\]]*\]\s+)?(\S+)\s+(\S+)\s+(.*)", line)
        if m and ours(m.group(3)):
            lines.append(f"deb-src {m.group(1) or ''}{m.group(2)} {m.group(3)} {m.group(4).strip()}")
def deb822(path):
    for stanza in re.split(r"\n\s*\n", open(path).read()):
        fields = {}
        for line in stanza.splitlines():
            if line.startswith("#") or ":" not in line or line[0].isspace():
                continue
            key, value = line.split(":", 1)
            fields[key.strip().lower()] = value.strip()
        if "deb" not in fields.get("types", "").split() or fields.get("enabled", "yes") == "no":
            continue
        options = f"[signed-by={fields['signed-by']}] " if "signed-by" in fields else ""
        for uri in fields.get("uris", "").split():
            for suite in filter(ours, fields.get("suites", "").split()):
                lines.append(f"deb-src {options}{uri} {suite} {fields.get('components', 'main')}")
for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
    try:
        one_line(path)
    except FileNotFoundError:
        pass
for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
    deb822(path)
if not lines:
    sys.exit(f"no Debian {codename} source in the machine's apt sources")
open(sys.argv[1], "w").write("\n".join(lines) + "\n")
PY
}

source_dir=$(find "$work/source" -maxdepth 1 -type d -name 'libjpeg-turbo-*' 2>/dev/null | head -n 1 || true)
if [ -z "$source_dir" ]; then
    apt_dir=$work/apt
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" \
        "$work/source"
    write_sources "$apt_dir/sources.list"
    apt_options=(-o Dir::Etc::sourcelist="$apt_dir/sources.list"
        -o Dir::Etc::sourceparts="$apt_dir/sources.list.d"
        -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
        -o APT::Sandbox::User=root -o Acquire::Languages=none)
    apt-get "${apt_options[@]}" -qq update
    (cd "$work/source" && apt-get "${apt_options[@]}" -qq source libjpeg-turbo >/dev/null)
    source_dir=$(find "$work/source" -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -n 1)
    [ -n "$source_dir" ] || { echo "apt-get source libjpeg-turbo gave no source tree" >&2; exit 1; }
fi

# The static library alone: no SIMD (it would need nasm or wasm SIMD, and the program decodes
# one small banner), no TurboJPEG API, no command-line tools.
build=$work/build-$(basename "$prefix")
cmake -S "$source_dir" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF \
    -DWITH_TURBOJPEG=OFF -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >/dev/null
cmake --build "$build" --target jpeg-static -j"$(nproc)" >/dev/null
mkdir -p "$prefix/lib" "$prefix/include"
cp "$build/libjpeg.a" "$prefix/lib/"
cp "$source_dir/jpeglib.h" "$source_dir/jmorecfg.h" "$source_dir/jerror.h" "$build/jconfig.h" \
    "$prefix/include/"
basename "$source_dir" >"$stamp"
