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
    tools/windows/libjpeg.sh "$toolchain" "$deps/$cpu" "$deps"
    cmake --no-warn-unused-cli -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
        -DJPEG_LIBRARY="$PWD/$deps/$cpu/lib/libjpeg.a" \
        -DJPEG_INCLUDE_DIR="$PWD/$deps/$cpu/include" "${options[@]}" >/dev/null
    cmake --build "$dir" -j"$jobs"
done
