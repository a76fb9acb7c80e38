#!/bin/bash
# The window's sound as a pupil hears it: the real program under Xvfb, used by keyboard alone
# ("Kresli" > "Parabola", "Kresli", Tab to the plot area, H), plays into a PulseAudio null
# sink; what the sink played must be the trace tool's WAV of the same curve, sample for sample.
# Then H again while it plays must stop it. With --wine, the Windows program under Wine (with
# openbox), whose sound goes through Wine's PulseAudio driver.
#   sound_output_test.sh [--wine] PROGRAM TRACE_TOOL   (WINEPREFIX set with --wine)
set -u
wine=
[[ "$1" == --wine ]] && { wine=wine; shift; }
program=$1
trace=$2
source "$(dirname "$0")/../shared/on_exit.sh"
source "$(dirname "$0")/../shared/xvfb.sh"
source "$(dirname "$0")/../shared/pulse.sh"
start_xvfb
start_openbox
start_pulse
if [[ -n "$wine" ]]; then
    source "$(dirname "$0")/../wine/wine.sh"
    end_wine_server # the server to come takes this test's display and sound server
fi

"$trace" --wav "$work/expected.wav" 2 -2 -2 25 >/dev/null || { echo "FAIL: the trace tool wrote no WAV"; exit 1; }

$wine "$program" &
app=$!
on_exit 'kill "$app"'
window=$(wait_for_window Parabola)
[[ -n "$window" ]] || { no_window "$app" "window titled Parabola"; exit 1; }
choose_parabola_by_keys "$window" || { echo "FAIL: no Parabola by keys"; exit 1; }
# The click that gave the window the focus gave it to the plot area, the last in the tab order;
# Tab goes on to "Kresli", the first, and Shift+Tab back. The keys are taken in turn: H, typed
# after them, finds the curve drawn and the plot area with the focus.
xdotool key Tab space shift+Tab

# The whole curve: 4.57 s. A recording that holds the samples in order but with silence put in or
# frames skipped tells of an output that ran late (a busy machine, or Wine's mixer), not of
# wrong samples: that gets two more tries for a recording on time. Late on the third try too,
# it passes where every sample played was the WAV's and at most 0.5 s were skipped.
play_whole_curve() {
    record_output "$work/played.raw"
    xdotool key h
    python3 "$(dirname "$0")/compare_recording.py" --wait-for-end "$work/played.raw"
    kill "$recorder"
    python3 "$(dirname "$0")/compare_recording.py" "$work/expected.wav" "$work/played.raw"
}
for try in 1 2 3; do
    play_whole_curve
    played=$?
    ((played == 2 && try < 3)) || break
    echo "playing it again"
done
((played == 2)) && echo "the output ran late on every try; what played was the WAV's samples"
((played == 0 || played == 2)) || fail "H"

# H, and H again half a second after the sound began: it stops there, well before the curve's
# 2.77 s of sound have played (an output that stutters spreads what did play over more time).
record_output "$work/stopped.raw"
xdotool key h
python3 "$(dirname "$0")/compare_recording.py" --wait-for-sound "$work/stopped.raw" ||
    fail "the second H played nothing"
sleep 0.5 # the time into the sound is what this checks; there is no state to wait for
xdotool key h
python3 "$(dirname "$0")/compare_recording.py" --wait-past-sound 4 "$work/stopped.raw" ||
    fail "the recording stopped"
kill "$recorder"
python3 "$(dirname "$0")/compare_recording.py" --sounding-at-most 2 "$work/stopped.raw" ||
    fail "H did not stop the sound"

((failures == 0)) || { shoot failed; keep_screenshots sound_output; exit 1; }
echo "sound output: all checks passed"
