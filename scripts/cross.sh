#!/bin/bash
# Cross-builds the core, parabola-trace and the core's tests for other Debian architectures,
# runs the tests under qemu, and compares each architecture's results with the native build's:
# the rows of the agreement entries (equal but for near-ties on the portable arithmetic) and
# the trace tool's output for the examples and random entries (equal, line for line).
#   cross.sh ARCH... [--build-root DIR]   ARCH: arm64 armel armhf i386 mips64el ppc64el s390x,
#                                          or all; each builds into DIR/ARCH (build-cross/ARCH)
# The native build must exist (build/, or PARABOLA_NATIVE_BUILD).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
native=${PARABOLA_NATIVE_BUILD:-$root/build}
build_root=$root/build-cross
# Each architecture's GNU triplet, and qemu's name for its processor.
declare -A triplets=(
    [arm64]=aarch64-linux-gnu [armel]=arm-linux-gnueabi [armhf]=arm-linux-gnueabihf
    [i386]=i686-linux-gnu [mips64el]=mips64el-linux-gnuabi64 [ppc64el]=powerpc64le-linux-gnu
    [s390x]=s390x-linux-gnu
)
declare -A processors=(
    [arm64]=aarch64 [armel]=arm [armhf]=arm [i386]=i386 [mips64el]=mips64el [ppc64el]=ppc64le
    [s390x]=s390x
)
arches=()
while (($#)); do
    case $1 in
    --build-root) build_root=$(realpath -m "$2"); shift 2 ;;
    all) arches+=(arm64 armel armhf i386 mips64el ppc64el s390x); shift ;;
    *)
        [[ -n "${triplets[$1]:-}" ]] || { echo "cross.sh: unknown architecture $1" >&2; exit 64; }
        arches+=("$1"); shift ;;
    esac
done
((${#arches[@]})) || { echo "usage: cross.sh ARCH... [--build-root DIR]" >&2; exit 64; }
if [[ ! -x "$native/tools/parabola-trace" || ! -x "$native/tests/core/agreement_rows" ]]; then
    echo "cross.sh: build the native tree first (scripts/build.sh $native)" >&2
    exit 1
fi

mkdir -p "$build_root"
source "$root/scripts/trace-entries.sh"
write_entries "$build_root/entries.txt"
rows=$build_root/x87-rows.txt
"$native/tests/core/agreement_rows" "${PARABOLA_AGREEMENT_ENTRIES:-100}" >"$rows"
trace_all "$native/tools/parabola-trace" >"$build_root/native-trace.txt"

# The architectures' packages first, one after another, as apt takes one at a time.
for arch in "${arches[@]}"; do
    triplet=${triplets[$arch]}
    "$root/scripts/install-deps.sh" --cross "$arch" "$triplet"
    # The architecture's MPFR, GMP and GoogleTest, unpacked into a folder of their own rather
    # than installed beside the host's (which would need the same versions of every package
    # the two share, and the architectures' archives are not always in step).
    sysroot=$build_root/sysroot-$arch
    if [[ ! -f "$sysroot/.unpacked" ]]; then
        rm -rf "$sysroot" "$build_root/debs-$arch"
        mkdir -p "$sysroot" "$build_root/debs-$arch"
        (cd "$build_root/debs-$arch" && apt-get download -qq "libmpfr-dev:$arch" "libmpfr6:$arch" \
            "libgmp-dev:$arch" "libgmp10:$arch" "libgtest-dev:$arch")
        for deb in "$build_root/debs-$arch"/*.deb; do
            dpkg-deb -x "$deb" "$sysroot"
        done
        touch "$sysroot/.unpacked"
    fi
done

# Builds ARCH and runs its tests under qemu.
test_arch() { # ARCH
    local arch=$1 triplet=${triplets[$1]} build=$build_root/$1 sysroot=$build_root/sysroot-$1
    local start=$SECONDS multiarch emulator agreement
    # MPFR needs GMP from the same folder: its run path reaches only the program's own libraries.
    # The packages unpack into the multiarch folder, which is not always the compiler's
    # triplet (i386-linux-gnu, not i686-linux-gnu).
    multiarch=$(dpkg-architecture -a"$arch" -qDEB_HOST_MULTIARCH 2>/dev/null)
    [[ -d "$sysroot/usr/lib/$multiarch" ]] ||
        { echo "FAIL: no $sysroot/usr/lib/$multiarch in the unpacked $arch libraries"; return 1; }
    emulator="qemu-${processors[$arch]}-static -L /usr/$triplet"
    emulator+=" -E LD_LIBRARY_PATH=$sysroot/usr/lib/$multiarch"
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/linux-cross.cmake" \
        -DPARABOLA_TRIPLET="$triplet" -DPARABOLA_SYSROOT="$sysroot" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPARABOLA_GUI=OFF \
        -DPARABOLA_BENCH=OFF -DPARABOLA_X87_ROWS="$rows" \
        -DCMAKE_CROSSCOMPILING_EMULATOR="${emulator// /;}" >/dev/null
    cmake --build "$build" -j "$(nproc)"
    (cd "$build" && ctest --output-on-failure -j "$(nproc)" --timeout 600 -E '^Agreement')
    # The rows of every column for the agreement entries: the native rows but for near-ties
    # (on 32-bit x86 too: qemu's x87 logarithm and exponential are not the hardware's there).
    # shellcheck disable=SC2086
    agreement=$(timeout 600 $emulator "$build/tests/core/agreement_test" | grep 'rows differ') ||
        { echo "FAIL: the $arch rows are not the native ones"; return 1; }
    # shellcheck disable=SC2086 # the emulator is a command with its arguments
    trace_all $emulator "$build/tools/parabola-trace" >"$build/trace.txt"
    if ! diff -q "$build_root/native-trace.txt" "$build/trace.txt" >/dev/null; then
        echo "FAIL: the $arch trace tool differs from the native one:"
        diff "$build_root/native-trace.txt" "$build/trace.txt" | head -20
        return 1
    fi
    # shellcheck disable=SC2086
    if ! diff <(sound_sums "$native/tools/parabola-trace") \
        <(sound_sums $emulator "$build/tools/parabola-trace"); then
        echo "FAIL: the $arch trace tool's sound differs from the native one's"
        return 1
    fi
    echo "$arch: the tests pass; agreement: $agreement; the trace tool prints what the native" \
        "one prints for $(wc -l <"$entries") entries ($(wc -l <"$build/trace.txt") lines);" \
        "$((SECONDS - start)) s"
}

# Then each architecture's build and tests beside the others': they share nothing, and the
# build of one fills the time another waits on its emulator's start-ups and on the linker.
source "$root/scripts/beside.sh"
for arch in "${arches[@]}"; do
    beside "$arch (${triplets[$arch]})" test_arch "$arch"
done
await_all
