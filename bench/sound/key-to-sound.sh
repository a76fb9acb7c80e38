#!/bin/bash
# The time from a key to its sound in the window, as a pupil hears it: the program under Xvfb
# plays into a PulseAudio null sink, and the time runs from the key (xdotool's start) to the
# first sample that is not 0 coming out of the sink's monitor (recorded in 10 ms blocks, so up
# to 10 ms late), less the silence that the curve's sound starts with. The first H loads
# PulseAudio's library and connects to the server; then RUNS steps of the exploring cursor
# (Home, End in turn), each a column's tone. Prints the first and the median of the steps. A
# benchmark, not a test: it fails on nothing but a broken set-up.
#   bench/sound/key-to-sound.sh [BUILD_DIR] [RUNS]   (default build/, 21)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
runs=${2:-21}
source "$root/tests/shared/on_exit.sh"
source "$root/tests/shared/xvfb.sh"
source "$root/tests/shared/pulse.sh"
start_xvfb
start_openbox
start_pulse

"$build/ui/parabola" &
# shellcheck disable=SC2034 # its exit step kills it
app=$!
on_exit 'kill "$app"'
window=$(wait_for_window Parabola)
[[ -n "$window" ]] || { echo "key-to-sound: no window"; exit 1; }
choose_parabola_by_keys "$window" || { echo "key-to-sound: no Parabola by keys"; exit 1; }
# "Kresli" draws the first entries' curve; then back to the plot area. The keys are taken in
# turn, before the first that the measurement types.
xdotool key Tab space shift+Tab
"$build/tools/parabola-trace" --wav "$work/curve.wav" 2 -2 -2 25 >/dev/null
python3 "$(dirname "$0")/key_to_sound.py" "$runs" "$work/curve.wav"
