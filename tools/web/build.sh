#!/usr/bin/env bash
# Builds Zahlorin for the browser with emscripten into build/web, after installing what is
# missing: the program (build/web/app/zahlorin.js and zahlorin.wasm) and the site that serves
# it (build/web/site). libjpeg-turbo is built for WebAssembly from Debian's source package,
# once, in build/web-deps.
# Usage: tools/web/build.sh [--tests] [--serve]
#   --tests  the tests too (run by ctest --test-dir build/web): the unit tests under node,
#            the page in headless Chromium
#   --serve  then serves build/web/site on http://127.0.0.1:8600/ (this machine only) until
#            Ctrl+C
set -euo pipefail
cd "$(dirname "$0")/../.."
. tools/deps.sh

tests=false
serve=false
for arg in "$@"; do
    case $arg in
    --tests) tests=true ;;
    --serve) serve=true ;;
    *)
        echo "Usage: tools/web/build.sh [--tests] [--serve]" >&2
        exit 2
        ;;
    esac
done

packages=("${ZAHLORIN_WEB_PACKAGES[@]}")
if $tests; then
    packages+=("${ZAHLORIN_WEB_TEST_PACKAGES[@]}")
fi
zahlorin_install_packages "${packages[@]}"

# emcc's JavaScript passes need node's acorn module, which Debian keeps in /usr/share/nodejs.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Programs that CMake runs while configuring (size checks) and the tests run under node;
# node 20's fetch cannot load a .wasm from a path, so it is turned off.
emulator="/usr/bin/node;--no-experimental-fetch"
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
deps=build/web-deps
tools/libjpeg.sh "$toolchain" "$deps/wasm" "$deps" -DCMAKE_CROSSCOMPILING_EMULATOR="$emulator"

options=()
if $tests; then
    options=(-DZAHLORIN_BUILD_TESTS=ON)
    # The page's test installs the npm packages its lock file names into the build folder
    # (tests/web/npm-install.sh); npm comes with node, or as Debian's own package.
    if ! command -v npm >/dev/null 2>&1; then
        zahlorin_install_packages npm
    fi
fi
emcmake cmake --no-warn-unused-cli -S . -B build/web -DZAHLORIN_BACKEND=web \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$emulator" \
    -DJPEG_LIBRARY="$PWD/$deps/wasm/lib/libjpeg.a" \
    -DJPEG_INCLUDE_DIR="$PWD/$deps/wasm/include" "${options[@]}" >/dev/null
cmake --build build/web -j"${ZAHLORIN_JOBS:-$(nproc)}"

if $serve; then
    if [ ! -f build/web/site/index.html ]; then
        echo "build/web/site/index.html is missing: the site was not built" >&2
        exit 1
    fi
    # Python's file server on the loopback address only, with the media types the site's
    # files need whatever the machine's mime.types says.
    exec python3 - build/web/site <<'PY'
import functools, http.server, sys

class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".html": "text/html; charset=utf-8",
        ".css": "text/css; charset=utf-8",
        ".js": "text/javascript; charset=utf-8",
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".woff2": "font/woff2",
        ".png": "image/png",
        ".svg": "image/svg+xml",
        ".txt": "text/plain; charset=utf-8",
    }

handler = functools.partial(Handler, directory=sys.argv[1])
try:
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 8600), handler)
except OSError as error:
    sys.exit(f"127.0.0.1:8600 cannot be served: {error.strerror} (is another server running?)")
print("Zahlorin: http://127.0.0.1:8600/ (Ctrl+C ends)", flush=True)
with server:
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
PY
fi
