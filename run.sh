#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
zahlorin_install_packages "${ZAHLORIN_RUN_PACKAGES[@]}"

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target zahlorin -j"$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "zahlorin: no display found; to run without one, use: xvfb-run -a ./run.sh" >&2
    exit 1
fi
exec build/release/app/zahlorin
