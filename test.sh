#!/bin/bash
# Installs what is missing, builds, and runs every test: the suite in a normal build, the
# core's tests with the portable arithmetic, the fuzz targets for a bounded time, the suite
# again under AddressSanitizer and UndefinedBehaviorSanitizer, the core's tests built for four
# other Debian architectures and run under emulation, the web page in WebAssembly (under
# Node.js and in headless Chromium), and the Windows build under Wine; last, every package is
# built a second time and must come out the same, byte for byte. It ends with a table of the
# stages and the minutes each took (also when one fails, which it names).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

timings=()
# Prints the stages run so far, with their minutes.
print_timings() {
    printf '\n%-40s %8s\n' "stage" "minutes"
    local row
    for row in "${timings[@]}"; do
        printf '%-40s %8s\n' "${row%%|*}" "${row#*|}"
    done
    printf '%-40s %8s\n' "all" "$(minutes "$SECONDS")"
}
minutes() { awk -v s="$1" 'BEGIN { printf "%.1f", s / 60 }'; }
# Runs a stage: NAME, then the command; keeps its time for the table, and ends the run where
# it fails.
stage() {
    local name=$1 start=$SECONDS
    shift
    if ! "$@"; then
        timings+=("$name (FAILED)|$(minutes $((SECONDS - start)))")
        echo "FAIL: the stage \"$name\" failed"
        print_timings
        exit 1
    fi
    timings+=("$name|$(minutes $((SECONDS - start)))")
}
in_dir() { (cd "$1" && shift && "$@"); }

stage "packages" "$root/scripts/install-deps.sh" --test

# The two one-time builds, GMP and MPFR for WebAssembly and Qt for Windows (each left as it is
# where its cache folder holds it), start now, beside the stages below, which mostly wait on
# their tests: each on its own packages, into a log of its own. They compile at the lowest
# priority, on what the tests leave idle, so that a test that waits on a window or a browser
# finds the processor as it would without them. The page's and the Windows stage wait for
# theirs; the table gives each its own minutes.
source "$root/scripts/beside.sh"
# Waits for a one-time build, and puts it in the table; where it failed, the run ends there.
await_build() { # NAME
    if ! await_beside "$1"; then
        timings+=("$1 (FAILED)|$(minutes "$beside_seconds")")
        print_timings
        exit 1
    fi
    timings+=("$1 (beside)|$(minutes "$beside_seconds")")
}
wasm_libraries() { "$root/scripts/install-deps.sh" --web && nice -n 19 "$root/scripts/web-libs.sh"; }
windows_qt() { "$root/scripts/install-deps.sh" --windows && nice -n 19 "$root/scripts/windows-qt.sh"; }
beside "GMP and MPFR for WebAssembly" wasm_libraries
beside "Qt for Windows" windows_qt

stage "native build" "$root/scripts/build.sh" "$root/build" -DPARABOLA_TESTS=ON -DPARABOLA_BENCH=ON
stage "native tests" in_dir "$root/build" ctest --output-on-failure -j "$(nproc)"

stage "portable build" "$root/scripts/build.sh" "$root/build-portable" \
    -DPARABOLA_PORTABLE_ARITHMETIC=ON -DPARABOLA_GUI=OFF -DPARABOLA_BENCH=OFF
stage "portable tests" in_dir "$root/build-portable" ctest --output-on-failure -j "$(nproc)"

stage "fuzz targets" "$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-20}"

stage "sanitizers build" "$root/scripts/build.sh" "$root/build-asan" -DPARABOLA_SANITIZE=ON \
    -DPARABOLA_BENCH=OFF
export LSAN_OPTIONS="suppressions=$root/tests/shared/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
stage "sanitizers tests" in_dir "$root/build-asan" ctest --output-on-failure -j "$(nproc)"

# 64-bit ARM, 32-bit ARM (a 64-bit long double), 32-bit x86 (the x87) and big-endian s390x;
# the other three on demand, with scripts/cross.sh all.
stage "other processors" "$root/scripts/cross.sh" arm64 armhf i386 s390x

await_build "GMP and MPFR for WebAssembly"
stage "the page" "$root/scripts/web.sh" "$root/build-web"

await_build "Qt for Windows"
stage "Windows" "$root/scripts/windows.sh" "$root/build-windows"

stage "reproduce" "$root/scripts/reproduce.sh"

print_timings
