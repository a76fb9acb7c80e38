#!/bin/bash
# The window tests again and again on a busy machine: the real window (with and without a
# window manager), the scaled screen, the screen reader and the sound, N rounds one after
# another, each test in turn, on the cores this script is given (taskset -c 0,1 gives two) and
# beside a busy loop on each of them. Prints the failures of each test, and keeps the output of
# every failed run. Not part of ./test.sh: run it after a change to a window test or to its
# helpers in tests/shared/.
#   tests/window_stress.sh N [BUILD_DIR]   (default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:?usage: window_stress.sh N [BUILD_DIR]}
build=$(realpath "${2:-$root/build}")
tests=(real_window real_window_manager scaled_screen screen_reader sound_output)
[[ -x "$build/ui/parabola" ]] || { echo "window_stress.sh: build $build with its tests first" >&2; exit 1; }

# The cores given, as a list of numbers (taskset prints ranges: 0-3,8).
cores=()
IFS=, read -ra ranges < <(taskset -cp $$ | sed 's/.*: //')
for range in "${ranges[@]}"; do
    mapfile -t -O "${#cores[@]}" cores < <(seq "${range%-*}" "${range#*-}")
done
busy=()
stop_busy() { ((${#busy[@]} == 0)) || kill "${busy[@]}" 2>/dev/null; }
trap stop_busy EXIT
for core in "${cores[@]}"; do
    taskset -c "$core" sh -c 'while :; do :; done' &
    busy+=($!)
done

logs=$(mktemp -d "${TMPDIR:-/tmp}/window-stress.XXXXXX")
declare -A failed
for name in "${tests[@]}"; do failed[$name]=0; done
echo "$rounds rounds on cores ${cores[*]}, each beside a busy loop"
for ((round = 1; round <= rounds; round++)); do
    for name in "${tests[@]}"; do
        if ! (cd "$build" && ctest -R "^$name\$" --output-on-failure --timeout 300) \
            >"$logs/$name-$round.log" 2>&1; then
            failed[$name]=$((failed[$name] + 1))
            echo "round $round: $name failed ($logs/$name-$round.log)"
        else
            rm "$logs/$name-$round.log"
        fi
    done
done

printf '\n%-22s %8s %8s\n' test runs failures
all=0
for name in "${tests[@]}"; do
    printf '%-22s %8s %8s\n' "$name" "$rounds" "${failed[$name]}"
    all=$((all + failed[$name]))
done
((all == 0)) && rmdir "$logs"
exit $((all > 0))
