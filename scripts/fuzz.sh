#!/bin/bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each on a copy of its corpus for the given seconds (default 20). Any crash, leak,
# sanitizer report or input slower than a second fails the run.
#   fuzz.sh [SECONDS] [--merge]   --merge adds the inputs that found new paths to the corpus
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
merge=${2:-}
build=$root/build-fuzz
CXX=clang++ cmake -S "$root" -B "$build" -DPARABOLA_FUZZ=ON >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

for target in integer real draw quick; do
    corpus=$root/tests/fuzz/corpus/$target
    work=$(mktemp -d)
    cp "$corpus"/* "$work"/
    echo "fuzz_$target: $seconds s"
    "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 \
        -max_len=4096 -print_final_stats=1 -artifact_prefix="$build/crash-$target-" \
        "$work" 2>"$build/fuzz_$target.log" ||
        { tail -40 "$build/fuzz_$target.log"; exit 1; }
    grep -E "stat::number_of_executed_units|stat::average_exec_per_sec" "$build/fuzz_$target.log"
    if [[ "$merge" == --merge ]]; then
        "$build/tests/fuzz/fuzz_$target" -merge=1 -max_len=4096 "$corpus" "$work" 2>/dev/null
    fi
    rm -rf "$work"
done
