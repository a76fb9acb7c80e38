#!/bin/bash
# The real program used as a person would, in a real X window under Xvfb: the start-up look,
# "Kresli" > "Parabola" and the "Kresli" button by mouse clicks, then a close request.
# With --window-manager ENTRY it runs under openbox, as on a desktop: the window must carry
# the program's icon and the window class that the desktop entry ENTRY names, and closing it
# through the window manager (as its close button does) must end the program with code 0.
#   real_window_test.sh [--window-manager ENTRY] PROGRAM XCLOSE [SCREENSHOT_FOLDER]
set -u
entry=
if [[ "${1:-}" == --window-manager ]]; then
    entry=$2
    shift 2
fi
program=$1
xclose=$2
shots=${3:-}
source "$(dirname "$0")/../shared/on_exit.sh"
source "$(dirname "$0")/../shared/xvfb.sh"
start_xvfb

if [[ -n "$entry" ]]; then
    start_openbox
fi

"$program" &
app=$!
on_exit '[[ -n "$app" ]] && kill "$app"'
window=
for _ in $(seq 100); do
    if [[ -n "$entry" ]]; then
        window=$(wmctrl -l | awk '$NF == "Parabola" { print $1; exit }')
    else
        window=$(xdotool search --name '^Parabola$' 2>/dev/null | head -1)
    fi
    [[ -n "$window" ]] && break
    sleep 0.1
done
[[ -n "$window" ]] || { no_window "$app" "window titled Parabola"; app=; exit 1; }

expect_pixel() { # shot x y colour what
    local got
    got=$(pixel "$1" "$2" "$3")
    [[ "$got" == "$4" ]] || fail "$5: pixel ($2,$3) is $got, expected $4"
}


# The window opens at 200,104 (a window manager may move it by its frame); its client area
# starts below the menu bar.
left=200
top=104
if [[ -n "$entry" ]]; then
    # The window manager lists the window once it has framed it.
    read -r left top < <(window_origin "$window")
    class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"/\2/p')
    wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
    [[ -n "$class" && "$class" == "$wanted" ]] ||
        fail "window class is [$class], the desktop entry names [$wanted]"
    icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
    [[ "$icons" == *"Icon (16 x 16)"*"Icon (32 x 32)"* ]] || # (a plain Qt window has none)
        fail "the window has not the program's icon: [$icons]"
fi
wait_for_pixel start $((left + 450)) $((top + 40)) FFFFFF || fail "no white window at $left,$top"
menu=0
for y in $(seq $top $((top + 40))); do
    if [[ $(pixel start 450 "$y") == FFFFFF ]]; then
        menu=$((y - top))
        break
    fi
done
((menu > 10)) || fail "no white client area below the menu bar"
client=$((top + menu))
expect_pixel start $((left + 5)) $((client + 5)) FFFFFF "white client area"
expect_pixel start $((left + 450)) $((client + 380)) FFFFFF "white client area"
# The formula picture's ink within its box, white outside it.
ink=$(convert "$work/start.png" -crop "331x104+$((left + 70))+$((client + 128))" +repage \
    -negate -threshold 50% -trim -format '%w %h %X %Y' info:)
[[ "$ink" == "312 72 +7 +14" ]] || fail "picture ink is [$ink], expected [312 72 +7 +14]"

# Kresli > Parabola by mouse (the menu opens under its title, its items over the client area),
# then the Kresli button.
xdotool mousemove $((left + 78)) $((top + menu / 2)) click 1
wait_for_change start menu $((left + 60)) $((client + 25)) 100 20 || fail "the menu Kresli did not open"
xdotool mousemove $((left + 100)) $((client + 12)) click 1
wait_for_pixel plot $((left + 228)) $((client + 300)) FFFF00 || fail "Parabola by mouse"
xdotool mousemove $((left + 140)) $((client + 68)) click 1
wait_for_pixel plot $((left + 180)) $((client + 286)) 00FF00
expect_pixel plot $((left + 228)) $((client + 300)) FFFF00 "vertical axis"
expect_pixel plot $((left + 100)) $((client + 245)) FFFF00 "horizontal axis"
expect_pixel plot $((left + 50)) $((client + 150)) 000000 "plot area"
expect_pixel plot $((left + 0)) $((client + 200)) FFFFFF "frame"
expect_pixel plot $((left + 180)) $((client + 286)) 00FF00 "curve at its first column"
expect_pixel plot $((left + 300)) $((client + 151)) 00FF00 "curve at column 300"
expect_pixel plot $((left + 371)) $((client + 100)) FFFFFF "unpainted one-point segment on the frame"

if [[ -n "$entry" ]]; then
    # The plot as a user copies and saves it: "Kopírovat obrázek" from the plot area's context
    # menu puts on the clipboard the picture the screen shows, and Ctrl+S saves the same.
    shown=$work/shown.png
    convert "$work/plot.png" -crop "457x286+$left+$((client + 99))" +repage "$shown"
    xdotool mousemove $((left + 100)) $((client + 300)) click 3
    wait_for_change plot context $((left + 110)) $((client + 305)) 60 20 ||
        fail "the plot area's menu did not open"
    xdotool mousemove $((left + 130)) $((client + 311)) click 1 # the menu's first item
    for _ in $(seq 20); do
        xclip -selection clipboard -t image/png -o >"$work/copied.png" 2>/dev/null &&
            [[ -s "$work/copied.png" ]] && break
        sleep 0.1
    done
    differ=$(compare -metric AE "$shown" "$work/copied.png" null: 2>&1)
    [[ "$differ" == 0 ]] || fail "the copied picture is not the plot area on the screen ($differ)"

    xdotool key ctrl+s
    dialog=$(wait_for_window "Uložit obrázek")
    if [[ -z "$dialog" ]] || ! wait_for_focus "$dialog"; then
        fail "Ctrl+S opened no dialog with the keyboard"
    fi
    xdotool key ctrl+a type "$work/saved.png"
    xdotool key Return
    for _ in $(seq 50); do
        [[ -s "$work/saved.png" ]] && break
        sleep 0.1
    done
    differ=$(compare -metric AE "$shown" "$work/saved.png" null: 2>&1)
    [[ "$differ" == 0 ]] || fail "the saved picture is not the plot area on the screen ($differ)"
fi

# The plot area takes the focus from the user alone: a click, a tap or Tab. Its ring would hide
# the white frame that the plotting look shows.
expect_frame() { # shot what
    expect_pixel "$1" "$left" $((client + 200)) FFFFFF "$2: the frame's left edge"
    expect_pixel "$1" $((left + 456)) $((client + 384)) FFFFFF "$2: the frame's bottom corner"
}
expect_frame plot "after Parabola and Kresli by mouse"

if [[ -n "$shots" ]]; then
    convert "$work/start.png" -crop "457x$((menu + 402))+$left+$top" +repage "$shots/start.png"
    convert "$work/plot.png" -crop "457x$((menu + 402))+$left+$top" +repage "$shots/plot.png"
fi

# A close request, as the window's close button sends it, ends the program with code 0.
if [[ -n "$entry" ]]; then
    wmctrl -c Parabola || fail "the window manager found no window to close"
else
    "$xclose" Parabola || fail "no window to close"
fi
wait_for_exit "$app" 5
app=
[[ "$exit_code" == 0 ]] || fail "program ended with status $exit_code after the close request"

# Two more starts: "Kresli › Parabola" by keys (a click on "Kresli", then Down and Enter), and
# curves on the command line.
start_again() { # arguments...
    "$program" "$@" &
    app=$!
    for _ in $(seq 100); do
        xdotool search --name '^Parabola$' >/dev/null 2>&1 && break
        sleep 0.1
    done
}
close_again() {
    "$xclose" Parabola >/dev/null 2>&1 || wmctrl -c Parabola
    wait_for_exit "$app" 5
    app=
}
start_again
wait_for_pixel start_keys $((left + 450)) $((client + 40)) FFFFFF || fail "no window again"
xdotool mousemove $((left + 78)) $((top + menu / 2)) click 1
wait_for_change start_keys menu_keys $((left + 60)) $((client + 25)) 100 20 ||
    fail "the menu Kresli did not open the second time"
xdotool key Down Return
wait_for_pixel keys $((left + 228)) $((client + 300)) FFFF00 || fail "Parabola by keys"
expect_frame keys "after Parabola by keys"
close_again
start_again 2 -2 -2 25
wait_for_pixel arguments $((left + 180)) $((client + 286)) 00FF00 ||
    fail "no curve drawn from the command line"
expect_frame arguments "with curves on the command line"
close_again

if ((failures)); then
    echo "$failures failed"
    keep_screenshots "real_window${entry:+_manager}"
    exit 1
fi
echo "real window: all checks passed"
