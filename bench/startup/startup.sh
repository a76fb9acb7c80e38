#!/bin/bash
# Start-up of the program against two yardsticks: an empty Qt window, and the same window with
# a menu bar (the least text a window shows, so it sets up the fonts as every window with text
# must). Starts each in turn under a new Xvfb, RUNS times (default 21), and prints the median
# time from the start of the process to its first visible window, the median peak memory, and
# the program's ratios to each yardstick. A benchmark, not a test: it fails on nothing but a
# broken set-up.
#   bench/startup/startup.sh [BUILD_DIR] [RUNS]   (default build/, 21)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
runs=${2:-21}
source "$root/tests/shared/on_exit.sh"
source "$root/tests/shared/xvfb.sh"
start_xvfb
export XDG_RUNTIME_DIR=$work

measure=$build/bench/startup/first-map
empty=$build/bench/startup/empty-window
for ((i = 0; i < runs; i++)); do # in turn, so that a busy moment hits all alike
    "$measure" "$build/ui/parabola" >>"$work/parabola"
    "$measure" "$empty" >>"$work/empty"
    "$measure" "$empty" --menu >>"$work/menu"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
declare -A ms kb
for name in parabola empty menu; do
    ms[$name]=$(cut -d' ' -f1 "$work/$name" | median)
    kb[$name]=$(cut -d' ' -f2 "$work/$name" | median)
done
printf '%-28s %12s %12s\n' "median of $runs runs" "window (ms)" "memory (kB)"
printf '%-28s %12s %12s\n' parabola "${ms[parabola]}" "${kb[parabola]}" \
    "empty window" "${ms[empty]}" "${kb[empty]}" \
    "empty window with a menu" "${ms[menu]}" "${kb[menu]}"
for name in empty menu; do
    awk -v a="${ms[parabola]}" -v b="${ms[$name]}" -v c="${kb[parabola]}" -v d="${kb[$name]}" \
        -v label="ratio to the $name window" 'BEGIN { printf "%-28s %12.3f %12.3f\n", label, a / b, c / d }'
done
