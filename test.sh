#!/bin/bash
# Installs what is missing, builds, and runs every test: the suite in a normal build, the fuzz
# targets for a bounded time, and the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh"

"$root/scripts/build.sh" "$root/build"
(cd "$root/build" && ctest --output-on-failure -j "$(nproc)")

"$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-20}"

"$root/scripts/build.sh" "$root/build-asan" -DPARABOLA_SANITIZE=ON -DPARABOLA_BENCH=OFF
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd "$root/build-asan" && ctest --output-on-failure -j "$(nproc)")
