#!/bin/bash
# The Windows program in a real window under Wine, in Xvfb with openbox, as a person uses it:
# "Kresli" > "Parabola" and the "Kresli" command by keyboard, then again by mouse; the plot area
# on the screen must equal, pixel for pixel, the picture the native trace tool writes for the
# same entries; scale 0 brings up a fault box; the window manager's close ends the program
# with exit code 0.
#   wine_window_test.sh PROGRAM_EXE NATIVE_TRACE [SCREENSHOT]   (WINEPREFIX set)
set -u
program=$1
trace=$2
screenshot=${3:-}
work=$(mktemp -d)
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
cleanup() {
    [[ -n "${app:-}" ]] && kill "$app" 2>/dev/null
    wineserver -k 2>/dev/null
    [[ -n "${wm:-}" ]] && kill "$wm" 2>/dev/null
    [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/xvfb.sh"
start_xvfb
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do
    wmctrl -m >/dev/null 2>&1 && break
    sleep 0.1
done

wine "$program" &
app=$!
window=
for _ in $(seq 600); do # Wine's first start in a prefix takes a while
    window=$(wmctrl -l | awk '$NF == "Parabola" { print $1; exit }')
    [[ -n "$window" ]] && break
    sleep 0.1
done
[[ -n "$window" ]] || { echo "FAIL: no window titled Parabola"; exit 1; }
sleep 1

shoot() { import -window root "$work/$1.png"; }
pixel() {
    convert "$work/$1.png" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1 |
        tr -d '#'
}
wait_for_pixel() { # shot x y colour: up to five seconds
    for _ in $(seq 50); do
        shoot "$1"
        [[ $(pixel "$1" "$2" "$3") == "$4" ]] && return 0
        sleep 0.1
    done
    return 1
}
left=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $NF }')
top=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $NF }')
# The client area is the white below the menu bar.
wait_for_pixel start $((left + 450)) $((top + 40)) FFFFFF || fail "no white window at $left,$top"
menu=0
for y in $(seq "$top" $((top + 60))); do
    if [[ $(pixel start $((left + 450)) "$y") == FFFFFF ]]; then
        menu=$((y - top))
        break
    fi
done
((menu > 10)) || fail "no white client area below the menu bar"
client=$((top + menu))

# The picture the trace tool writes for the initial entries, and the same area on the screen.
QT_QPA_PLATFORM=offscreen "$trace" --png "$work/expected.png" 2 -2 -2 25 >/dev/null
plot_matches() { # shot
    convert "$work/$1.png" -crop "457x286+$left+$((client + 99))" +repage "$work/shown.png"
    [[ $(compare -metric AE "$work/expected.png" "$work/shown.png" null: 2>&1) == 0 ]]
}

# By keyboard: Alt opens the menu bar, Right moves to "Kresli", Down opens it, Return chooses
# "Parabola"; Return in the first field draws, as "Kresli" does.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool key alt
sleep 0.3
xdotool key Right Down
sleep 0.3
xdotool key Return
wait_for_pixel keys $((left + 228)) $((client + 300)) FFFF00 || fail "no axes after the keys"
xdotool key Return
wait_for_pixel keys $((left + 180)) $((client + 286)) 00FF00 || fail "no curve after Return"
plot_matches keys || fail "the plot area drawn by keyboard is not the trace tool's picture"
[[ -n "$screenshot" ]] && cp "$work/keys.png" "$screenshot"

# By mouse: "Vymaž" clears, "Kresli" > "Parabola" from the menu, then the "Kresli" button.
xdotool mousemove $((left + 316)) $((client + 68)) click 1 # Vymaž
wait_for_pixel cleared $((left + 180)) $((client + 286)) 000000 || fail "Vymaž did not clear"
xdotool mousemove $((left + 78)) $((top + menu / 2)) click 1
sleep 0.5
xdotool mousemove $((left + 100)) $((client + 12)) click 1
sleep 0.5
xdotool mousemove $((left + 140)) $((client + 68)) click 1 # Kresli
wait_for_pixel mouse $((left + 180)) $((client + 286)) 00FF00 || fail "no curve after clicks"
plot_matches mouse || fail "the plot area drawn by mouse is not the trace tool's picture"

# Scale 0: a fault box.
xdotool mousemove $((left + 387)) $((client + 18)) click 1 # the scale field
xdotool key ctrl+a type 0
xdotool key Return
box=
for _ in $(seq 50); do
    box=$(wmctrl -l | awk '$NF == "parabola" { print $1; exit }')
    [[ -n "$box" ]] && break
    sleep 0.1
done
[[ -n "$box" ]] || fail "no fault box for scale 0"
xdotool key Return # closes the box
sleep 0.5

# The window manager's close ends the program with exit code 0.
wmctrl -c Parabola
for _ in $(seq 100); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
wait "$app"
code=$?
app=
((code == 0)) || fail "the program ended with $code after the window manager's close"

if ((failures > 0)); then
    cp "$work"/*.png /tmp/ 2>/dev/null
    exit 1
fi
echo "The Windows program works under Wine by keyboard and mouse, and draws the native pixels."
