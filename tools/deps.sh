# Sourced by run.sh and test.sh: installs the Debian packages the build needs.
# Usage: zahlorin_install_packages pkg...
# The package lists are read by the scripts that source this file.
# shellcheck shell=bash disable=SC2034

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
    if ! { "${sudo[@]}" apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"; }; then
        echo "Package installation failed. Please run as root:" >&2
        echo "  apt-get install -y ${missing[*]}" >&2
        return 1
    fi
}

# What building and running the program needs.
ZAHLORIN_RUN_PACKAGES=(g++ cmake make qt6-base-dev libjpeg62-turbo-dev fonts-liberation2
    qt6-translations-l10n)

# What the tests and the benchmark build need on top (fuzz/run.sh and bench/startup.sh
# install their own compiler and timer).
ZAHLORIN_TEST_PACKAGES=(libgtest-dev libgmock-dev libgif-dev libbenchmark-dev libstb-dev xvfb
    xauth procps xdotool x11-utils desktop-file-utils appstream
    dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 debhelper dpkg-dev lintian libjpeg-dev
    shellcheck)

# The screen-reader test with Orca itself: Orca, a Speech Dispatcher of the test's own with
# espeak-ng (its sound goes to libao's null driver) and the German locale's sources.
ZAHLORIN_ORCA_PACKAGES=(orca speech-dispatcher speech-dispatcher-espeak-ng
    speech-dispatcher-audio-plugins espeak-ng libao4 locales)
ZAHLORIN_TEST_PACKAGES+=("${ZAHLORIN_ORCA_PACKAGES[@]}")

# The package built in a clean Debian chroot and installed into a fresh one (tests/package).
ZAHLORIN_TEST_PACKAGES+=(debootstrap)

# What the Windows build (tools/windows/build.sh) and its tests under Wine need: the mingw-w64
# cross compilers, Debian's GoogleTest source, dpkg-source for libjpeg-turbo's source package,
# Wine with Xvfb, the Liberation fonts that stand in for the design's Windows fonts; for the
# 32-bit programs' i386 root (tools/windows/wine32-setup.sh) debootstrap, Debian's archive
# keyring and readelf.
ZAHLORIN_WINDOWS_PACKAGES=(cmake make g++-mingw-w64-x86-64 g++-mingw-w64-i686 googletest dpkg-dev
    wine wine64 xvfb xauth fonts-liberation2 debootstrap debian-archive-keyring binutils)
# The installers: the MSI packages (wixl; msitools reads their tables and files back), the
# setup programs (nsis; 7-Zip reads their files back in the tests), the portable zips (zip).
ZAHLORIN_WINDOWS_PACKAGES+=(wixl msitools nsis p7zip-full zip)
# djpeg: the tests compare the window at 200 % with the large home-page banner itself.
ZAHLORIN_WINDOWS_PACKAGES+=(libjpeg-turbo-progs)

# What the web build (tools/web/build.sh) needs: emscripten (with Debian's node modules it
# uses), node for the link's JavaScript passes, dpkg-dev for libjpeg-turbo's source package,
# the page's fonts cut out of Debian's Liberation fonts by fontTools (woff2 needs brotli),
# rsvg-convert (librsvg2-bin) for the installed page's icons, python3 for the local server.
ZAHLORIN_WEB_PACKAGES=(emscripten cmake make nodejs dpkg-dev fonts-liberation2 python3
    python3-fonttools python3-brotli librsvg2-bin)
# The tests on top: Debian's GoogleTest source for the unit tests under node, Chromium for
# the page's test, headless, driven over the DevTools protocol, and shellcheck for the
# scripts' test.
ZAHLORIN_WEB_TEST_PACKAGES=(googletest chromium shellcheck)
