#!/bin/bash
# "Uložit obrázek…" as a Czech user has it, under Wine with a Czech locale, in Xvfb with
# openbox: the Pictures folder is one whose name holds Czech letters, Cyrillic, or letters
# outside any one code page ("Jiří Šťastný", "Олена", "Zoë 日本", as C:\Users\Олена\Pictures
# is for a pupil); after "Parabola" and "Kresli" by keyboard, the plot area's menu saves the
# picture through the save dialog, which opens there, and the file must appear in that folder
# with exactly its name and hold the picture the native trace tool writes.
#   wine_save_test.sh PROGRAM_EXE NATIVE_TRACE   (WINEPREFIX set)
set -u
program=$1
trace=$2
here=$(cd "$(dirname "$0")" && pwd)
shell_folders='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders'
app=
source "$here/../shared/on_exit.sh"
source "$here/../shared/xvfb.sh"
start_xvfb
start_openbox
source "$here/wine.sh"
use_czech_locale
end_wine_server
on_exit 'wine reg delete "$shell_folders" /v "My Pictures" /f </dev/null >/dev/null'
on_exit '[[ -n "$app" ]] && kill "$app"'
QT_QPA_PLATFORM=offscreen "$trace" --png "$work/expected.png" 2 -2 -2 25 >/dev/null

# Whether the save dialog, in $area of the screen, shows a caret that blinks: two screenshots
# one after the other differ in one thin upright line alone, as a text field's with the
# keyboard does (the dialog's name field is its only one).
caret_blinked() {
    local size width height
    shoot caret
    if [[ -f "$work/caret-before.png" ]]; then
        size=$(convert "$work/caret-before.png" "$work/caret.png" -crop "$area" +repage \
            -compose difference -composite -threshold 1% -trim -format '%w %h' info: 2>/dev/null)
    fi
    mv "$work/caret.png" "$work/caret-before.png"
    read -r width height <<<"${size:-0 0}"
    ((width <= 3 && height >= 8 && height <= 40))
}

for name in "Jiří Šťastný" "Олена" "Zoë 日本"; do
    mkdir -p "$work/$name"
    timeout 120 wine reg add "$shell_folders" /v "My Pictures" /t REG_EXPAND_SZ \
        /d "$(windows_path "$work/$name")" /f </dev/null >/dev/null 2>&1 ||
        { fail "the Pictures folder could not be set to $name"; continue; }
    wine "$program" </dev/null >/dev/null 2>&1 &
    app=$!
    window=$(wait_for_window Parabola)
    [[ -n "$window" ]] || { no_window "$app" "window titled Parabola"; app=; break; }
    read -r left top < <(window_origin "$window")
    if ! choose_parabola_by_keys "$window"; then
        fail "Parabola by keys in $name"
        close_parabola "$app"
        continue
    fi
    xdotool key Tab space
    wait_for_colour drawn "$window" 00FF00 || fail "no curve in $name"
    # The plot area's menu: "Kopírovat obrázek", then "Uložit obrázek…".
    xdotool mousemove $((left + 200)) $((top + 250)) click 3
    wait_for_change drawn menu $((left + 205)) $((top + 255)) 60 20 ||
        fail "no plot area's menu in $name"
    xdotool key Down Down Return
    dialog=$(wait_for_window "Uložit obrázek")
    [[ -n "$dialog" ]] || { fail "no save dialog in $name"; kill "$app"; app=; continue; }
    wait_for_focus "$dialog" || fail "the save dialog in $name did not take the keyboard"
    # The first time in a Wine prefix the dialog fills its folders' tree before its name field
    # takes the keyboard, and a key typed before goes elsewhere.
    area=$(window_area "$dialog")
    rm -f "$work/caret-before.png"
    eventually 15 caret_blinked || fail "no caret in the save dialog in $name"
    xdotool key Return # the name it offers, parabola.png, in the folder it opens in
    eventually 15 test -s "$work/$name/parabola.png"
    if [[ ! -s "$work/$name/parabola.png" ]]; then
        fail "nothing saved in $name: [$(ls -A "$work/$name" "$work" | tr '\n' ' ')]"
    elif [[ $(compare -metric AE "$work/expected.png" "$work/$name/parabola.png" null: 2>&1) != 0 ]]; then
        fail "what was saved in $name is not the plot area"
    fi
    close_parabola "$app"
    app=
done
found=$(cd "$work" && ls -d */parabola.png | sort | tr '\n' '|')
[[ "$found" == "Jiří Šťastný/parabola.png|Zoë 日本/parabola.png|Олена/parabola.png|" ]] ||
    fail "the pictures were saved as [$found]"

if ((failures)); then
    shoot save-failed
    keep_screenshots wine_save
    exit 1
fi
echo "Uložit obrázek saves into Pictures folders named in Czech, Cyrillic and beyond one code page"
