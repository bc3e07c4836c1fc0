# Sourced by run.sh and test.sh: installs the Debian packages the build needs.
# Usage: zahlorin_install_packages pkg...

zahlorin_install_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "Missing packages. Please run as root:" >&2
            echo "  apt-get install -y ${missing[*]}" >&2
            return 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" || {
        echo "Package installation failed. Please run as root:" >&2
        echo "  apt-get install -y ${missing[*]}" >&2
        return 1
    }
}

# What building and running the program needs.
ZAHLORIN_RUN_PACKAGES=(g++ cmake make qt6-base-dev libjpeg62-turbo-dev fonts-liberation2
    qt6-translations-l10n)

# What the tests, benchmarks and fuzzers need on top.
ZAHLORIN_TEST_PACKAGES=(libgtest-dev libgmock-dev libgif-dev libbenchmark-dev xvfb xauth xdotool
    x11-utils clang-14 libfuzzer-14-dev libclang-rt-14-dev desktop-file-utils appstream hyperfine
    dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 debhelper dpkg-dev lintian libjpeg-dev)

# What the Windows build (tools/windows/build.sh) and its tests under Wine need: the mingw-w64
# cross compilers, Debian's GoogleTest source, dpkg-source for libjpeg-turbo's source package,
# Wine with Xvfb, the Liberation fonts that stand in for the design's Windows fonts.
ZAHLORIN_WINDOWS_PACKAGES=(cmake make g++-mingw-w64-x86-64 g++-mingw-w64-i686 googletest dpkg-dev
    wine wine64 xvfb xauth fonts-liberation2)
