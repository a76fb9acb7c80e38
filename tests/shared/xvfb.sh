# shellcheck shell=bash
# Sourced by the real-window tests, after on_exit.sh: starts Xvfb on a free display in the
# background (its process in $xvfb, its display in DISPLAY) and leaves Qt to pick the X11
# platform; starts openbox (its process in $wm); both end with the test. Takes screenshots and
# reads their pixels; counts failures.
: "${work:?on_exit.sh is sourced first}"

start_xvfb() { # [WIDTHxHEIGHT], 800x600 unless given
    on_exit 'kill "$xvfb"'
    # Without -noreset the server resets whenever its last client leaves (xdpyinfo, xdotool,
    # import and wmctrl each connect and leave), and a program that connects during the reset
    # is refused: "could not connect to display".
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "${1:-800x600}x24" -nolisten tcp -noreset 3>"$work/display" \
        2>"$work/xvfb.log" &
    # shellcheck disable=SC2034 # its exit step kills it
    xvfb=$!
    # It picks a free display and reports it (up to 30 s: a busy machine starts it slowly).
    for _ in $(seq 300); do
        [[ -s "$work/display" ]] && break
        sleep 0.1
    done
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
    for _ in $(seq 100); do
        timeout 5 xdpyinfo >/dev/null 2>&1 && { unset QT_QPA_PLATFORM; return 0; }
        sleep 0.1
    done
    echo "FAIL: Xvfb did not answer on $DISPLAY$(kill -0 "$xvfb" 2>/dev/null || echo " (it ended)"):"
    tail -5 "$work/xvfb.log"
    exit 1
}

# Starts openbox and waits until it manages the display (up to 30 s).
start_openbox() {
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    # shellcheck disable=SC2034 # its exit step kills it
    wm=$!
    on_exit 'kill "$wm"'
    for _ in $(seq 300); do
        wmctrl -m >/dev/null 2>&1 && return 0
        kill -0 "$wm" 2>/dev/null || break
        sleep 0.1
    done
    echo "FAIL: openbox did not start on $DISPLAY$(kill -0 "$wm" 2>/dev/null || echo " (it ended)"):"
    cat "$work/openbox.log"
    exit 1
}

# The id of the window whose title ends in TITLE, within 60 s (Wine's first start is slow);
# empty if none came.
wait_for_window() { # TITLE
    local window=
    for _ in $(seq 600); do
        window=$(wmctrl -l | awk -v t="$1" 'substr($0, length($0) - length(t) + 1) == t {
            print $1; exit }')
        [[ -n "$window" ]] && break
        sleep 0.1
    done
    echo "$window"
}

# Fails with why the window WHAT did not come: its program PID still runs (then ends it), or
# it has ended, and with what exit code.
no_window() { # PID WHAT
    if kill -0 "$1" 2>/dev/null; then
        fail "no $2 within 60 s; the program still runs"
        kill "$1" 2>/dev/null
    else
        local code=0
        wait "$1" || code=$?
        fail "no $2: the program ended with $code"
    fi
}

# The screen position of WINDOW's top left, as "LEFT TOP".
window_origin() { # WINDOW
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { print x, $NF }'
}

# Waits up to ten seconds for WINDOW (an id, as wmctrl or xdotool gives it) to have the
# keyboard: keys typed before go to another window, or to none.
wait_for_focus() { # WINDOW
    local wanted=$(($1))
    for _ in $(seq 100); do
        [[ $(xdotool getwindowfocus 2>/dev/null) == "$wanted" ]] && return 0
        sleep 0.1
    done
    return 1
}

# Waits up to ten seconds for WINDOW to be gone from the screen.
wait_for_close() { # WINDOW
    for _ in $(seq 100); do
        xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' || return 0
        sleep 0.1
    done
    return 1
}

# "Kresli" > "Parabola" by keyboard in WINDOW: a click gives it the focus, Alt opens the menu
# bar, Right moves to "Kresli", Down opens it, Return chooses "Parabola"; returns once the
# plotting look (its yellow axes) shows, as keys typed while the menu closes may go astray
# under Wine. Fails, saying why, where the focus or the look did not come.
choose_parabola_by_keys() { # WINDOW
    local left top
    read -r left top < <(window_origin "$1")
    xdotool mousemove $((left + 100)) $((top + 150)) click 1
    wait_for_focus "$1" || { echo "the window did not take the focus"; return 1; }
    xdotool keydown Alt_L keyup Alt_L key Right Down Return
    wait_for_colour parabola "$1" FFFF00 || { echo "no plotting look after Parabola"; return 1; }
}

# Closes the window titled Parabola as the window manager does, gives the program PID ten
# seconds to end, and ends it if it has not.
close_parabola() { # PID
    wmctrl -c Parabola
    wait_for_exit "$1" 10 || kill "$1" 2>/dev/null
}


shoot() { import -window root "$work/$1.png"; }

# The colour of one screen pixel as RRGGBB.
pixel() {
    convert "$work/$1.png" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1 |
        tr -d '#'
}

# Waits up to five seconds for a screen pixel to take a colour; the screenshot is left in $1.
wait_for_pixel() { # shot x y colour
    for _ in $(seq 50); do
        shoot "$1"
        [[ $(pixel "$1" "$2" "$3") == "$4" ]] && return 0
        sleep 0.1
    done
    return 1
}

# Waits up to five seconds for the screen's area WIDTHxHEIGHT at X,Y to change from what the
# screenshot BEFORE shows there, taken before what changes it (a menu that opens, say); the
# new one is left in AFTER.
wait_for_change() { # before after x y width height
    eventually 5 shoot_differs "$@"
}
shoot_differs() {
    local area="$5x$6+$3+$4"
    shoot "$2" || return 1
    convert "$work/$1.png" -crop "$area" +repage "$work/area-before.ppm"
    convert "$work/$2.png" -crop "$area" +repage "$work/area-after.ppm"
    ! cmp -s "$work/area-before.ppm" "$work/area-after.ppm"
}

# WINDOW's area of the screen as WIDTHxHEIGHT+LEFT+TOP.
window_area() { # WINDOW
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF }
        /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF }
        END { print w "x" h "+" x "+" y }'
}

# Whether the screenshot SHOT holds a pixel of COLOUR (RRGGBB) within WINDOW's area.
holds_colour() { # shot window colour
    local area
    area=$(window_area "$2")
    [[ $(convert "$work/$1.png" -crop "$area" +repage -alpha off -fill black +opaque "#$3" \
        -fill white -opaque "#$3" -format '%[fx:maxima > 0.5]' info:) == 1 ]]
}

# Waits up to five seconds for a pixel of COLOUR anywhere in WINDOW; the screenshot is left in
# SHOT.
wait_for_colour() { # shot window colour
    eventually 5 shoot_holds "$@"
}
shoot_holds() { shoot "$1" && holds_colour "$@"; }
