#!/bin/bash
# Installs the Debian packages that are missing: those that building and running need; with
# --test those that the tests, the fuzzing, the packaging checks and the real-window tests
# need too; with --cross ARCH TRIPLET the cross compiler and qemu, and Debian's package lists
# for architecture ARCH (multiarch, which it enables), from which scripts/cross.sh takes the
# libraries that the core's tests link;
# with --windows the MinGW-w64 compiler, Wine, msitools and what building Qt needs; with --web
# emscripten, what building GMP and MPFR from Debian's sources needs, Node.js and npm, and
# the page's browsers (Chromium, Firefox, WebKitGTK with its WebDriver, and Xvfb with
# ImageMagick's import for its screen); with --reproduce diffoscope and the locales.
#   install-deps.sh [--test | --cross ARCH TRIPLET | --windows | --web | --reproduce]
set -euo pipefail
source "$(dirname "$0")/apt.sh"

packages=(build-essential cmake g++ qt6-base-dev qt6-base-dev-tools libgl-dev pkg-config libfontconfig-dev
          libpulse-dev qt6-translations-l10n)
foreign=""
if [[ "${1:-}" == --cross ]]; then
    foreign=$2
    packages=(cmake "g++-$3" qemu-user-static)
fi
if [[ "${1:-}" == --windows ]]; then
    packages=(cmake ninja-build g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64
              msitools wixl faketime googletest dpkg-dev xz-utils qt6-base-dev qt6-base-dev-tools
              qt6-translations-l10n
              icoutils xvfb xauth xdotool imagemagick openbox wmctrl x11-utils locales bsdutils
              python3 pulseaudio pulseaudio-utils)
fi
if [[ "${1:-}" == --web ]]; then
    packages=(cmake make m4 emscripten nodejs chromium firefox-esr webkit2gtk-driver
              libwebkit2gtk-4.1-0 xvfb xauth imagemagick googletest dpkg-dev xz-utils
              ca-certificates fonts-dejavu-core poppler-utils python3)
    # Debian's npm, unless Node.js came with one of its own (as NodeSource's does).
    command -v npm >/dev/null || packages+=(npm)
fi
if [[ "${1:-}" == --reproduce ]]; then
    packages=(diffoscope-minimal locales git)
fi
if [[ "${1:-}" == --test ]]; then
    packages+=(
        clang libclang-rt-dev clang-format googletest libgtest-dev libbenchmark-dev libmpfr-dev
        libx11-dev xvfb xauth xdotool imagemagick x11-utils fonts-dejavu-core fonts-liberation2
        desktop-file-utils appstream lintian groff-base file dpkg-dev binutils openbox wmctrl xclip
        shellcheck
        dbus at-spi2-core python3-pyatspi pulseaudio pulseaudio-utils librsvg2-bin poppler-utils
    )
fi

sudo=""
if [[ $(id -u) -ne 0 ]]; then
    sudo="sudo"
fi
if [[ -n "$foreign" ]] && ! dpkg --print-foreign-architectures | grep -qx "$foreign"; then
    $sudo dpkg --add-architecture "$foreign"
    apt_get update -qq
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
((${#missing[@]} == 0)) && exit 0

echo "Installing: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
