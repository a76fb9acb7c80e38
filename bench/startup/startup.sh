#!/bin/bash
# Start-up of the program against an empty Qt window: starts each in turn under a new Xvfb,
# RUNS times (default 21), and prints the median time to the first visible window, the
# median peak memory, and the program's ratios to the empty window. A benchmark, not a
# test: it fails on nothing but a broken set-up.
#   bench/startup/startup.sh [BUILD_DIR] [RUNS]   (default build/, 21)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
runs=${2:-21}
work=$(mktemp -d)
cleanup() {
    [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
source "$root/tests/xvfb.sh"
start_xvfb
export XDG_RUNTIME_DIR=$work

program=$build/ui/parabola
empty=$build/bench/startup/empty-window
measure=$build/bench/startup/first-map
for ((i = 0; i < runs; i++)); do # alternately, so that a busy moment hits both alike
    "$measure" "$program" >>"$work/program"
    "$measure" "$empty" >>"$work/empty"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
program_ms=$(cut -d' ' -f1 "$work/program" | median)
empty_ms=$(cut -d' ' -f1 "$work/empty" | median)
program_kb=$(cut -d' ' -f2 "$work/program" | median)
empty_kb=$(cut -d' ' -f2 "$work/empty" | median)
printf '%-14s %10s %12s\n' "" "window (ms)" "memory (kB)"
printf '%-14s %10s %12s\n' parabola "$program_ms" "$program_kb" "empty window" "$empty_ms" \
    "$empty_kb"
awk -v a="$program_ms" -v b="$empty_ms" -v c="$program_kb" -v d="$empty_kb" \
    'BEGIN { printf "%-14s %10.3f %12.3f\n", "ratio", a / b, c / d }'
