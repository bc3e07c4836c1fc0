#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# A second build runs the whole suite under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
zahlorin_install_packages "${ZAHLORIN_RUN_PACKAGES[@]}" "${ZAHLORIN_TEST_PACKAGES[@]}"

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DZAHLORIN_BUILD_TESTS=ON -DZAHLORIN_BUILD_BENCH=ON >/dev/null
cmake --build build/release -j"$jobs"
ctest --test-dir build/release --output-on-failure -j"$jobs"

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DZAHLORIN_BUILD_TESTS=ON -DZAHLORIN_SANITIZE=ON >/dev/null
cmake --build build/sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/sanitize --output-on-failure -j"$jobs"

# The Windows programs (mingw-w64, tools/windows/build.sh): the 64-bit build's tests under Wine,
# then the 32-bit build's under i386 Wine on QEMU's emulator (tools/windows/wine32-setup.sh).
# A Wine program now and then ends at once without running, when it meets its prefix's Wine
# server as that server quits: a case that fails is run once more, and fails for good only if
# it fails again.
tools/windows/build.sh --tests
ctest --test-dir build/win64 --output-on-failure -j"$jobs" --repeat until-pass:2
ctest --test-dir build/win32 --output-on-failure -j"$jobs" --repeat until-pass:2

# The browser build (tools/web/build.sh): its tests compiled to WebAssembly run under node, the
# page in headless Chromium.
tools/web/build.sh --tests
ctest --test-dir build/web --output-on-failure -j"$jobs"
