#!/bin/bash
# Builds GMP and MPFR for WebAssembly with Debian's emscripten, from Debian's source packages
# of the versions the native build uses, and installs them (static, headers and libraries)
# into DIR, once: a DIR that holds a finished build is left as it is. The build goes into a
# folder beside DIR that is renamed to DIR when it is whole, so an interrupted build is never
# taken for a finished one. Without DIR, into its cache folder, which --where prints:
# PARABOLA_WEB_LIBS, or ~/.cache/parabola-wasm/NAME, NAME (--name) the versions it builds.
#   web-libs.sh [DIR] | --name | --where
set -euo pipefail
source "$(dirname "$0")/apt.sh"
# The versions of the native libraries, which the trace tool's agreement rests on.
candidate() { LC_ALL=C apt-cache policy "$1" | sed -n 's/^ *Candidate: *//p'; }
upstream() {
    local version=${1#*:}
    echo "${version%%[+-]*}"
}
gmp=$(candidate libgmp-dev)
mpfr=$(candidate libmpfr-dev)
if [[ -z $gmp || -z $mpfr || $gmp == "(none)" || $mpfr == "(none)" ]]; then
    echo "web-libs.sh: the package lists have no libgmp-dev or libmpfr-dev (apt-get update?)" >&2
    exit 1
fi
name="gmp-$(upstream "$gmp")-mpfr-$(upstream "$mpfr")"
where=${PARABOLA_WEB_LIBS:-${XDG_CACHE_HOME:-$HOME/.cache}/parabola-wasm/$name}
case ${1:-} in
--name) echo "$name" && exit 0 ;;
--where) echo "$where" && exit 0 ;;
esac
prefix=$(realpath -m "${1:-$where}")
if [[ -f "$prefix/lib/libmpfr.a" && -f "$prefix/lib/libgmp.a" ]]; then
    exit 0
fi
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs} # Debian's acorn, for emscripten's tools
work=$(mktemp -d "${TMPDIR:-/tmp}/parabola-web-libs.XXXXXX")
mkdir -p "$(dirname "$prefix")"
staging=$(mktemp -d "$prefix.partial.XXXXXX")
trap 'rm -rf "$work" "$staging"' EXIT

# Debian's sources, with deb-src entries where there are none yet.
fetch() { (cd "$work" && apt-get source --download-only -qq "$@" >/dev/null 2>&1); }
if ! fetch "gmp=$gmp" "mpfr4=$mpfr"; then
    deb_src_entries "GMP and MPFR"
    fetch "gmp=$gmp" "mpfr4=$mpfr" || {
        echo "web-libs.sh: Debian's sources of gmp $gmp and mpfr4 $mpfr cannot be had" >&2
        exit 1
    }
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
# Installed under DESTDIR into the staging folder, with their final prefix, so that the files
# that name their folder (libtool's and pkg-config's) name the one they end up in.
stage=$staging$prefix
# GMP in generic C, without assembly; its helper programs run on the build machine.
(cd "$work/gmp" && CC_FOR_BUILD=gcc emconfigure ./configure --host=none --build="$(gcc -dumpmachine)" \
    --disable-assembly --disable-shared --enable-static --disable-cxx --prefix="$prefix" \
    CFLAGS=-O2 >"$work/gmp.log" 2>&1 &&
    emmake make -j "$(nproc)" >>"$work/gmp.log" 2>&1 &&
    emmake make install DESTDIR="$staging" >>"$work/gmp.log" 2>&1) ||
    { tail -40 "$work/gmp.log"; exit 1; }
(cd "$work/mpfr" && emconfigure ./configure --host=none --build="$(gcc -dumpmachine)" \
    --disable-shared --enable-static --disable-thread-safe --with-gmp="$stage" \
    --prefix="$prefix" CFLAGS=-O2 >"$work/mpfr.log" 2>&1 &&
    emmake make -j "$(nproc)" -C src >>"$work/mpfr.log" 2>&1 &&
    emmake make -C src install DESTDIR="$staging" >>"$work/mpfr.log" 2>&1) ||
    { tail -40 "$work/mpfr.log"; exit 1; }
[[ -f "$stage/lib/libgmp.a" && -f "$stage/lib/libmpfr.a" ]] || {
    echo "web-libs.sh: the build installed no libgmp.a or libmpfr.a" >&2
    exit 1
}
rm -rf "$prefix" # what an interrupted build left, if anything
mv "$stage" "$prefix"
echo "web-libs.sh: GMP and MPFR for WebAssembly are in $prefix"
