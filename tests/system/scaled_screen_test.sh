#!/bin/bash
# The program on scaled displays (125 %, 150 % and 200 %), in Xvfb with openbox: at start-up
# the screen shows, pixel for pixel, the formula typeset for that scale; after "Parabola" and
# "Kresli" by keyboard, the plot area on the screen equals, device pixel for device pixel, the
# surface painted at that ratio by the same code (device_picture). The
# Linux program is scaled with QT_SCALE_FACTOR; with --wine, the Windows program runs under
# Wine with the display scale set in the registry (LogPixels 120, 144, 192), which is put
# back to 100 % at the end, and the program starts from a folder named "Zoë 日本 Олена", outside
# any one ANSI code page.
#   scaled_screen_test.sh [--wine] PROGRAM DEVICE_PICTURE
set -u
wine=
[[ "${1:-}" == --wine ]] && { wine=yes; shift; }
program=$1
device_picture=$2
here=$(cd "$(dirname "$0")" && pwd)
app=
source "$here/../shared/on_exit.sh"
source "$here/../shared/xvfb.sh"
start_xvfb 1400x1100 # room for the window at 200 %
start_openbox
if [[ -n "$wine" ]]; then
    mkdir "$work/Zoë 日本 Олена"
    cp "$program" "$work/Zoë 日本 Олена/" && program="$work/Zoë 日本 Олена/$(basename "$program")"
    source "$here/../wine/wine.sh"
    end_wine_server
    on_exit "wine reg add 'HKCU\\Control Panel\\Desktop' /v LogPixels /t REG_DWORD /d 96 /f \
        </dev/null >/dev/null"
fi
on_exit '[[ -n "$app" ]] && kill "$app"'

# The screen shows the formula as typeset for the scale in $ratio; where not, $found says why.
formula_shown() {
    shoot "start-$dpi"
    found=$(python3 "$here/find_picture.py" "$work/start-$dpi.png" \
        "$here/../../ui/formula@${ratio}x.png" 2>&1)
}
# The plot area on the screen is the picture painted at $ratio; where not, $compared says why.
plot_scaled() {
    shoot "scaled-$dpi"
    compared=$(python3 "$here/compare_scaled_plot.py" "$work/scaled-$dpi.png" \
        "$work/expected-$dpi.png" "$ratio" 2>&1)
}

for dpi in 120 144 192; do
    ratio=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
    if [[ -n "$wine" ]]; then
        wineserver -k 2>/dev/null
        timeout 120 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
            /d "$dpi" /f </dev/null >/dev/null 2>&1 || { fail "LogPixels $dpi not set"; continue; }
        timeout 60 wineserver -w
        wine "$program" </dev/null >/dev/null 2>&1 &
    else
        QT_SCALE_FACTOR=$ratio "$program" </dev/null >/dev/null 2>&1 &
    fi
    app=$!
    window=$(wait_for_window Parabola)
    [[ -n "$window" ]] || { no_window "$app" "window at $((dpi * 100 / 96)) %"; app=; continue; }
    "$device_picture" "$work/expected-$dpi.png" "$ratio" 2 -2 -2 25
    eventually 10 formula_shown || fail "at $((dpi * 100 / 96)) %: $found"
    choose_parabola_by_keys "$window" || fail "at $((dpi * 100 / 96)) %: no Parabola by keys"
    xdotool key Tab space
    eventually 10 plot_scaled || fail "at $((dpi * 100 / 96)) %: $compared"
    close_parabola "$app"
    app=
done

if ((failures)); then
    keep_screenshots "scaled_screen${wine:+_wine}"
    exit 1
fi
echo "At 125 %, 150 % and 200 % the formula is the one typeset and the plot area the picture" \
    "painted at that scale${wine:+ (Wine)}"
