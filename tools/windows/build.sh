#!/usr/bin/env bash
# Builds Zahlorin for Windows with mingw-w64, after installing what is missing:
#   build/win64  64-bit (x86-64), its tests run under the machine's Wine
#   build/win32  32-bit (i686), the Windows the program is designed for; its tests run under
#                i386 Wine on QEMU's emulator (tools/windows/wine32-run.sh)
# libjpeg-turbo is built for each from Debian's source package, once, in build/windows-deps.
# Usage: tools/windows/build.sh [--tests]   --tests: the tests and benchmarks too
set -euo pipefail
cd "$(dirname "$0")/../.."
. tools/deps.sh
zahlorin_install_packages "${ZAHLORIN_WINDOWS_PACKAGES[@]}"

options=()
if [ "${1:-}" = --tests ]; then
    options=(-DZAHLORIN_BUILD_TESTS=ON -DZAHLORIN_BUILD_BENCH=ON)
fi
jobs=$(nproc)
deps=build/windows-deps
for target in x86_64:win64 i686:win32; do
    cpu=${target%%:*}
    dir=build/${target##*:}
    toolchain=tools/cmake/mingw-w64-$cpu.cmake
    tools/libjpeg.sh "$toolchain" "$deps/$cpu" "$deps"
    cmake --no-warn-unused-cli -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
        -DJPEG_LIBRARY="$PWD/$deps/$cpu/lib/libjpeg.a" \
        -DJPEG_INCLUDE_DIR="$PWD/$deps/$cpu/include" "${options[@]}" >/dev/null
    cmake --build "$dir" -j"$jobs"
done

# --- Installers (app/windows/installer) ----------------------------------------------------
# The MSI packages, the setup programs and the portable zips of both programs, into
# build/installers; with --tests also the same of a lower version (0.9.0.0), which the
# upgrade tests install first, into build/installers/lower. They carry the built .exe files.
cached() { sed -n "s/^$1:[A-Z]*=//p" build/win64/CMakeCache.txt; }
installers=app/windows/installer/build-installers.sh
exes=(build/win64/app/zahlorin.exe build/win32/app/zahlorin.exe)
homepage=$(cached ZAHLORIN_HOMEPAGE)
if [ -f "${exes[0]}" ] && [ -f "${exes[1]}" ]; then
    "$installers" build/installers "$(cached CMAKE_PROJECT_VERSION)" "$homepage" "${exes[@]}"
    if [ ${#options[@]} -gt 0 ]; then
        "$installers" build/installers/lower 0.9.0.0 "$homepage" "${exes[@]}"
    fi
else
    echo "No installers: zahlorin.exe is not built for both architectures"
fi
# --- End of installers ---------------------------------------------------------------------
