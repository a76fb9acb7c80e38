#!/bin/bash
# Installs the Debian packages that are missing: those that building and running need; with
# --test those that the tests, the fuzzing, the packaging checks and the real-window tests
# need too; with --arm64 the cross compiler, qemu and the 64-bit ARM libraries the core's
# tests link (from Debian's multiarch, which it enables).
#   install-deps.sh [--test | --arm64]
set -euo pipefail

packages=(build-essential cmake g++ qt6-base-dev qt6-base-dev-tools libgl-dev)
if [[ "${1:-}" == --arm64 ]]; then
    packages=(cmake g++-aarch64-linux-gnu qemu-user-static libmpfr-dev:arm64 libgmp-dev:arm64
              libgtest-dev:arm64)
fi
if [[ "${1:-}" == --test ]]; then
    packages+=(
        clang libclang-rt-dev clang-format googletest libgtest-dev libbenchmark-dev libmpfr-dev
        libx11-dev xvfb xauth xdotool imagemagick x11-utils fonts-dejavu-core fonts-liberation2
        desktop-file-utils appstream lintian groff-base file dpkg-dev binutils openbox wmctrl xclip
        dbus at-spi2-core python3-pyatspi
    )
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
((${#missing[@]} == 0)) && exit 0

sudo=""
if [[ $(id -u) -ne 0 ]]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
if [[ "${1:-}" == --arm64 ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $sudo dpkg --add-architecture arm64
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
