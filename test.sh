#!/bin/bash
# Installs what is missing, builds, and runs every test: the suite in a normal build, the
# core's tests with the portable arithmetic, the fuzz targets for a bounded time, the suite
# again under AddressSanitizer and UndefinedBehaviorSanitizer, the core's tests built for four
# other Debian architectures and run under emulation, the web page in WebAssembly (under
# Node.js and in headless Chromium), and the Windows build under Wine; last, every package is
# built a second time and must come out the same, byte for byte.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh" --test

"$root/scripts/build.sh" "$root/build" -DPARABOLA_TESTS=ON -DPARABOLA_BENCH=ON
(cd "$root/build" && ctest --output-on-failure -j "$(nproc)")

"$root/scripts/build.sh" "$root/build-portable" -DPARABOLA_PORTABLE_ARITHMETIC=ON \
    -DPARABOLA_GUI=OFF -DPARABOLA_BENCH=OFF
(cd "$root/build-portable" && ctest --output-on-failure -j "$(nproc)")

"$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-20}"

"$root/scripts/build.sh" "$root/build-asan" -DPARABOLA_SANITIZE=ON -DPARABOLA_BENCH=OFF
export LSAN_OPTIONS="suppressions=$root/tests/shared/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd "$root/build-asan" && ctest --output-on-failure -j "$(nproc)")

# 64-bit ARM, 32-bit ARM (a 64-bit long double), 32-bit x86 (the x87) and big-endian s390x;
# the other three on demand, with scripts/cross.sh all.
"$root/scripts/cross.sh" arm64 armhf i386 s390x

"$root/scripts/web.sh" "$root/build-web"

"$root/scripts/windows.sh" "$root/build-windows"

"$root/scripts/reproduce.sh"
