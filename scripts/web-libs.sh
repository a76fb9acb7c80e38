#!/bin/bash
# Builds GMP and MPFR for WebAssembly with Debian's emscripten, from Debian's source packages
# of the versions the native build uses, and installs them (static, headers and libraries)
# into DIR, once: a DIR that holds a finished build is left as it is.
#   web-libs.sh DIR
set -euo pipefail
prefix=$1
if [[ -f "$prefix/lib/libmpfr.a" && -f "$prefix/lib/libgmp.a" ]]; then
    exit 0
fi
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs} # Debian's acorn, for emscripten's tools
work=$(mktemp -d "${TMPDIR:-/tmp}/parabola-web-libs.XXXXXX")
trap 'rm -rf "$work"' EXIT

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
# Debian's sources: a deb-src entry beside each deb one, if there is none yet.
fetch() { (cd "$work" && apt-get source --download-only -qq "$@" >/dev/null 2>&1); }
if ! fetch gmp mpfr4; then
    for list in /etc/apt/sources.list.d/*.sources; do
        [[ -f "$list" ]] && grep -q '^Types: deb$' "$list" || continue
        sed 's/^Types: deb$/Types: deb-src/' "$list" |
            $sudo tee "/etc/apt/sources.list.d/parabola-deb-src-$(basename "$list")" >/dev/null
    done
    if [[ -f /etc/apt/sources.list ]] && grep -q '^deb ' /etc/apt/sources.list; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
            $sudo tee /etc/apt/sources.list.d/parabola-deb-src.list >/dev/null
    fi
    $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
    fetch gmp mpfr4
fi
# Unpacked with Debian's patches (GMP's without its documentation, which its build expects).
dpkg-source --no-check -x "$work"/gmp_*.dsc "$work/gmp" >/dev/null
dpkg-source --no-check -x "$work"/mpfr4_*.dsc "$work/mpfr" >/dev/null
# Debian's GMP sources lack the manual; its folder still takes part in every make target.
[[ -f "$work/gmp/doc/Makefile.in" ]] || {
    mkdir -p "$work/gmp/doc"
    printf '%s:\n\t@:\n.PHONY: %s\n' '$(MAKECMDGOALS) all' '$(MAKECMDGOALS) all' \
        >"$work/gmp/doc/Makefile.in"
}

echo "Building GMP and MPFR for WebAssembly into $prefix (once; a few minutes)"
# GMP in generic C, without assembly; its helper programs run on the build machine.
(cd "$work/gmp" && CC_FOR_BUILD=gcc emconfigure ./configure --host=none --build="$(gcc -dumpmachine)" \
    --disable-assembly --disable-shared --enable-static --disable-cxx --prefix="$prefix" \
    CFLAGS=-O2 >"$work/gmp.log" 2>&1 &&
    emmake make -j "$(nproc)" >>"$work/gmp.log" 2>&1 && emmake make install >>"$work/gmp.log" 2>&1) ||
    { tail -40 "$work/gmp.log"; exit 1; }
(cd "$work/mpfr" && emconfigure ./configure --host=none --build="$(gcc -dumpmachine)" \
    --disable-shared --enable-static --disable-thread-safe --with-gmp="$prefix" \
    --prefix="$prefix" CFLAGS=-O2 >"$work/mpfr.log" 2>&1 &&
    emmake make -j "$(nproc)" -C src >>"$work/mpfr.log" 2>&1 &&
    emmake make -C src install >>"$work/mpfr.log" 2>&1) ||
    { tail -40 "$work/mpfr.log"; exit 1; }
