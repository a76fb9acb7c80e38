#!/bin/bash
# The Windows program in a real window under Wine, in Xvfb with openbox, as a person uses it:
# "Kresli" > "Parabola" and the "Kresli" command by keyboard, then again by mouse; the plot area
# on the screen must equal, pixel for pixel, the picture the native trace tool writes for the
# same entries; scale 0 brings up a fault box; F1 opens the guide; the window manager's close
# ends the program with exit code 0.
#   wine_window_test.sh PROGRAM_EXE NATIVE_TRACE [SCREENSHOT]   (WINEPREFIX set)
set -u
program=$1
trace=$2
screenshot=${3:-}
source "$(dirname "$0")/../shared/on_exit.sh"
source "$(dirname "$0")/../shared/xvfb.sh"
start_xvfb
start_openbox
# A Wine server left from programs run without a display would keep them from reaching this
# one: its desktop has none.
source "$(dirname "$0")/wine.sh"
end_wine_server

wine "$program" &
app=$!
on_exit '[[ -n "$app" ]] && kill "$app"'
window=$(wait_for_window Parabola)
if [[ -z "$window" ]]; then
    no_window "$app" "window titled Parabola"
    shoot no-window
    keep_screenshots wine_window
    exit 1
fi

# The picture the trace tool writes for the initial entries (the client area's rows 99 to 384):
# where its black starts, found again on the screen, places the client area there.
QT_QPA_PLATFORM=offscreen "$trace" --png "$work/expected.png" 2 -2 -2 25 >/dev/null
read -r left top < <(window_origin "$window")
first_black() { # shot x y dx dy: where the first run of 20 black pixels starts along the line
    local extent="1x400" && ((${4} > 0)) && extent="400x1"
    convert "$work/$1.png" -crop "$extent+$2+$3" +repage txt:- |
        awk -F'[,:]' -v dx="$4" 'NR > 1 {
            at = dx > 0 ? $1 : $2
            if (/#000000/) { if (run++ == 0) start = at; if (run == 20) { print start; exit } }
            else run = 0
        }'
}
find_client() { # shot: sets client_left and client_top
    local row column
    row=$(first_black "$1" $((left + 50)) "$top" 0 1)
    [[ -n "$row" ]] || return 1
    column=$(first_black "$1" "$left" $((top + row + 50)) 1 0)
    [[ -n "$column" ]] || return 1
    client_top=$((top + row - 99 - black_top))
    client_left=$((left + column - black_left))
}
black_top=$(first_black expected 50 0 0 1)
black_left=$(first_black expected 0 50 1 0)
wait_for_plot() { # shot: up to five seconds for the plotting look
    for _ in $(seq 50); do
        shoot "$1"
        find_client "$1" && return 0
        sleep 0.1
    done
    return 1
}

plot_matches() { # shot
    convert "$work/$1.png" -crop "457x286+$client_left+$((client_top + 99))" +repage \
        "$work/shown.png"
    [[ $(compare -metric AE "$work/expected.png" "$work/shown.png" null: 2>&1) == 0 ]]
}

# By keyboard: "Kresli" > "Parabola"; Tab moves to the "Kresli" button and Space presses it.
choose_parabola_by_keys "$window" || { echo "FAIL: Parabola by keys"; exit 1; }
wait_for_plot keys || { echo "FAIL: no plotting look after the keys"; exit 1; }
xdotool key Tab space
wait_for_pixel keys $((client_left + 180)) $((client_top + 286)) 00FF00 || fail "no curve by keys"
plot_matches keys || fail "the plot area drawn by keyboard is not the trace tool's picture"
[[ -n "$screenshot" ]] && cp "$work/keys.png" "$screenshot"

# By mouse: "Vymaž" clears, "Kresli" > "Parabola" from the menu, then the "Kresli" button.
xdotool mousemove $((client_left + 316)) $((client_top + 68)) click 1 # Vymaž
wait_for_pixel cleared $((client_left + 180)) $((client_top + 286)) 000000 ||
    fail "Vymaž did not clear"
# The menu opens under its title, its items over the fields.
xdotool mousemove $((client_left + 78)) $((client_top - 11)) click 1 # the menu "Kresli"
wait_for_change cleared menu $((client_left + 60)) $((client_top + 25)) 100 20 ||
    fail "the menu Kresli did not open"
xdotool mousemove $((client_left + 100)) $((client_top + 12)) click 1 # "Parabola"
wait_for_change menu closed $((client_left + 60)) $((client_top + 25)) 100 20 ||
    fail "the menu Kresli did not close"
xdotool mousemove $((client_left + 140)) $((client_top + 68)) click 1 # the button "Kresli"
wait_for_pixel mouse $((client_left + 180)) $((client_top + 286)) 00FF00 ||
    fail "no curve after the clicks"
plot_matches mouse || fail "the plot area drawn by mouse is not the trace tool's picture"

# Scale 0: a fault box.
xdotool mousemove $((client_left + 387)) $((client_top + 18)) click 1 # the scale field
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
[[ -z "$box" ]] || wait_for_close "$box" || fail "Return did not close the fault box"

# F1 opens the guide in a window of its own, from the program's resources: the window given
# the keyboard by a click on its plot area first (the closed box leaves it to none).
xdotool mousemove $((client_left + 200)) $((client_top + 200)) click 1
wait_for_focus "$window" || fail "the window did not take the keyboard back"
xdotool key F1
help_window=$(wait_for_window "Nápověda – Parabola")
if [[ -n "$help_window" ]]; then
    wmctrl -i -c "$help_window"
    wait_for_close "$help_window" || fail "the guide did not close"
else
    fail "F1 opened no guide"
    shoot no-guide
fi

# The window manager's close ends the program with exit code 0.
wmctrl -c Parabola
if ! wait_for_exit "$app" 10; then
    fail "the program did not end within 10 s of the window manager's close"
    kill "$app" 2>/dev/null
else
    app=
    ((exit_code == 0)) || fail "the program ended with $exit_code after the window manager's close"
fi

if ((failures > 0)); then
    keep_screenshots wine_window
    exit 1
fi
echo "The Windows program works under Wine by keyboard and mouse, and draws the native pixels."
