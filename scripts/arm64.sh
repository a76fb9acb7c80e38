#!/bin/bash
# Cross-builds the core, parabola-trace and the core's tests for 64-bit ARM (the portable
# arithmetic through MPFR) and runs the tests under qemu.
#   arm64.sh [BUILD_DIR]   (default build-arm64)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-arm64}

"$root/scripts/install-deps.sh" --arm64

cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPARABOLA_GUI=OFF -DPARABOLA_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
(cd "$build" && ctest --output-on-failure -j "$(nproc)")

# The ARM trace tool prints exactly what the native one prints.
native=${PARABOLA_NATIVE_TRACE:-$root/build/tools/parabola-trace}
if [[ -x "$native" ]]; then
    while read -r a b c scale; do
        if ! cmp -s <("$native" "$a" "$b" "$c" "$scale" 2>&1) \
            <(qemu-aarch64-static -L /usr/aarch64-linux-gnu "$build/tools/parabola-trace" \
                "$a" "$b" "$c" "$scale" 2>&1); then
            echo "FAIL: the ARM trace differs from the native one for $a $b $c $scale"
            exit 1
        fi
    done <<'ENTRIES'
2 -2 -2 25
-2 -0.781 4 25
2 -2 -2 0
2 -2 -2 -25
0 -2 -2 25
100000 0 0 100000
2 1e5000 -2 25
2 -8e7 -2 25
-3 0.5 $A 1
ENTRIES
    echo "The ARM trace tool prints what the native one prints for every example."
fi
